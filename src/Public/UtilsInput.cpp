/*
 * Connects callbacks to clicks, touches, check boxes and sliders, with a sound for all but sliders
 * and a swelling for pressed images. The variants for scrolling views wrap the callback in
 * onlyTaps and pass silence to the plain method. The chosen sound is thus played after the tap
 * test, together with the callback, and not when a drag ends.
 */
#include "src/Manager/SoundManager.h"
#include "src/Public/Utils.h"

namespace brenvale {

namespace {

constexpr int silence = SoundManager::silence;

template <class... Args>
auto withSound(Callback<Args...> callback, int soundId) {
    return [callback = std::move(callback), soundId](Args... args) {
        soundManager->playEffect(soundId);
        callback(args...);
    };
}

} // namespace

void Utils::registeredClickEvent(Widget& widget, Click callback, int soundId) const {
    widget.onClick(withSound(std::move(callback), soundId));
}

void Utils::registeredImageCheckAction(Widget& image, Click callback, int soundId) const {
    registeredImageCheckAction1(image, image, std::move(callback), soundId);
}

void Utils::registeredImageCheckAction1(Widget& touchArea, Node& image, Click callback, int soundId) const {
    touchArea.setTouchEnabled(true);
    // The image is held weakly, as it may be gone when a touch arrives. The rest scale sits behind
    // a shared pointer, so that the press can leave it for the release and copies of the closure
    // agree on it.
    touchArea.onTouch([watched = image.weak_from_this(), restScale = std::make_shared<Vec2>(image.scale()),
                       released = withSound(std::move(callback), soundId)](Widget& sender, TouchPhase phase) {
        const auto image = watched.lock();
        if (!image || phase == TouchPhase::Moved)
            return;
        // The scale is read anew at each press, because it may have changed since the
        // registration. An image at 0.8 goes to 0.88 and back to 0.8.
        if (phase == TouchPhase::Began) {
            *restScale = image->scale();
            image->setScale(*restScale * 1.1f);
        } else {
            // The scale is restored before the callback, which may then change the image without
            // being overruled.
            image->setScale(*restScale);
            released(sender);
        }
    });
}

void Utils::registeredCheckBoxEvent(CheckBox& widget, Callback<CheckBox&, CheckBox::Event> callback,
                                    int soundId) const {
    widget.onEvent(withSound(std::move(callback), soundId));
}

void Utils::registeredSliderEvent(Slider& widget, Callback<Slider&, Slider::Event> callback) const {
    widget.onEvent(std::move(callback));
}

Utils::Click Utils::onlyTaps(Node& view, ViewTest isInside, Click callback, int soundId) const {
    // A tap needs a living view, an end point within the radius of the start, and an end point
    // that passes isInside. The radius is copied now, so a later change of _tapRadius does not
    // reach widgets that are already registered.
    return [watched = view.weak_from_this(), isInside, radius = _tapRadius,
            tapped = withSound(std::move(callback), soundId)](Widget& sender) {
        const auto view = watched.lock();
        const auto& touch = sender.touch();
        if (view && inCircular(touch.start, touch.position, radius) && isInside(*view, touch.position))
            tapped(sender);
    };
}

void Utils::registeredButtonClickInScrollView(Widget& button, Node& view, Click callback, int soundId) const {
    registeredClickEvent(button, onlyTaps(view, inTableViewByPoint, std::move(callback), soundId), silence);
}

void Utils::registeredButtonClickInListView(Widget& button, Node& view, Click callback, int soundId) const {
    registeredClickEvent(button, onlyTaps(view, inListViewByPoint, std::move(callback), soundId), silence);
}

void Utils::registeredImageClickInPageView(Widget& image, Node& view, Click callback, int soundId) const {
    // The place of the touch does not matter here; the distance it moved is enough to tell a tap
    // from a turn of the page.
    const auto anywhere = [](const Node&, Vec2) { return true; };
    registeredImageCheckAction(image, onlyTaps(view, anywhere, std::move(callback), soundId), silence);
}

void Utils::registeredImageCheckActionInTableView(Widget& image, Node& view, Click callback, int soundId) const {
    registeredImageCheckAction(image, onlyTaps(view, inTableViewByPoint, std::move(callback), soundId), silence);
}

void Utils::registeredImageCheckActionInListView1(Widget& touchArea, Node& image, Node& view, Click callback,
                                                  int soundId) const {
    registeredImageCheckAction1(touchArea, image, onlyTaps(view, inListViewByPoint, std::move(callback), soundId),
                                silence);
}

void Utils::registeredImageCheckActionInListView2(Widget& image, Node& view, Click callback, int soundId) const {
    registeredImageCheckActionInListView1(image, image, view, std::move(callback), soundId);
}

bool Utils::inCircular(Vec2 point1, Vec2 point2, float r) {
    const auto offset = point2 - point1;
    // Comparing squares spares the root, and the edge counts as inside: an offset of (6, 8) with r
    // = 10 gives 100 <= 100.
    return offset.x * offset.x + offset.y * offset.y <= r * r;
}

} // namespace brenvale
