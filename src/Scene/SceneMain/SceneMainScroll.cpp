/*
 * Derives the whole picture from one number, the angle: setAngle() puts every position on the
 * track at the angle plus its lead, so a position is in front when the angle is 360 minus its
 * lead. Drags reach follow() through the full-size layer and change the angle directly, while taps
 * reach rotateTo() through the pictures' click handlers. Both ways settle in selectHandle(), the
 * one place that changes the selection. Turns run as actions on the carousel itself, so a new
 * touch can stop them.
 */
#include "src/Scene/SceneMain/SceneMainScroll.h"

#include "engine/io/Store.h"
#include "engine/scene/Director.h"
#include "engine/ui/Text.h"
#include "src/Public/Utils.h"
#include "src/Scene/SceneMain/LevelData.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace brenvale {

namespace {

constexpr Vec2 pictureSize{384, 216};
constexpr int front = 270;
constexpr int backLayer = 4;
constexpr int frontLayer = 6;
constexpr int degreesPerStep = 4;
constexpr Duration stepTime = 10ms;
constexpr double pointsPerDegree = 5;
constexpr float tapRadius = 8;

// Brings an angle into the range from 0 up to, but not including, 360. The inner fmod keeps the
// sign, so -30 needs the added 360 to become 330.
double wrapped(double degrees) {
    return std::fmod(std::fmod(degrees, 360) + 360, 360);
}

int wholeDegrees(double degrees) {
    return static_cast<int>(wrapped(degrees));
}

// The 30 degrees added for y alone tilt the ellipse: the front, at 270, is near (370, 375) and the
// back, at 90, near (370, 765).
Vec2 trackPoint(int degrees) {
    const auto t = static_cast<float>(degrees);
    return {370 + 350 * std::cos(glm::radians(t)), 570 + 225 * std::sin(glm::radians(t + 30))};
}

void place(Node& picture, int degrees) {
    // Is 1 at 270 and 0 at 90; at 0 it is 0.5, which gives a scale of 0.75. The remainder needs
    // degrees that are not negative, which wholeDegrees() ensures.
    const float nearness = static_cast<float>(std::abs((degrees + 90) % 360 - 180)) / 180;
    picture.setPosition(trackPoint(degrees));
    picture.setZ(degrees < 180 ? backLayer : frontLayer);
    picture.setScale(std::lerp(0.5f, 1.0f, nearness));
    picture.setOpacity(std::lerp(0.3f, 1.0f, nearness) * 255);
}

} // namespace

void SceneMainScroll::Chapter::show(int chapterId) {
    chapterID = chapterId;
    picture->setImage(imageFile(levelData->getLevelIconName(chapterId)));
    if (const auto title = std::dynamic_pointer_cast<Text>(picture->child("title")))
        title->setText(levelData->getLevelName(levelData->getConfig(chapterId, 1).id));
}

void SceneMainScroll::Chapter::setOpen(bool open) const {
    picture->setVisible(open);
    picture->setTouchEnabled(open);
}

SceneMainScroll::SceneMainScroll(const std::vector<std::shared_ptr<ImageView>>& nodes, std::shared_ptr<Node> effect,
                                 std::weak_ptr<Owner> parent)
    : animation(std::move(effect)), _owner(std::move(parent)) {
    // intervalAngle() and rotateTo() divide by the number of pictures.
    if (nodes.empty())
        fail("a carousel needs a picture");
    for (const auto& picture : nodes)
        buttonNodes.push_back({picture});
}

void SceneMainScroll::ctor() {
    animation->setVisible(false);
    for (int position = 1; position <= count(); ++position)
        setUpPicture(position);

    layer = add(make<Panel>(visibleSize()));
    layer->setTouchEnabled(true);
    layer->setSwallowTouches(false);
    layer->onTouch([this](Widget& panel, TouchPhase phase) { follow(phase, panel.touch().position); });

    // The chapter is looked up when the delay ends, so what updateNodeState() has set by then
    // counts. A chapter that no picture holds falls back to position 1.
    run(after(100ms, [this] { selectHandle(getIndexBy(store().getInteger("lastSelectChapter", 1)).value_or(1)); }));
    // The timer for temporary levels gets a node of its own, so that stopAllActions() on a touch
    // or a turn leaves it running.
    tempLevelNode = add(make<Node>());
}

void SceneMainScroll::setUpPicture(int position) {
    auto& chapter = chapterAt(position);
    auto& picture = *chapter.picture;
    picture.setSize(pictureSize);
    picture.setSwallowTouches(false);
    picture.setTag(position);
    // The pictures belong to the owner's tree and can outlive the carousel, so the handler holds
    // it weakly.
    utils->registeredClickEvent(picture, [watched = weak(this)](Widget& tapped) {
        if (const auto carousel = watched.lock())
            carousel->selectButtonHandle(tapped);
    });

    const auto title = picture.add(make<Text>("", TextStyle{.fontSize = 24}));
    title->setName("title");
    title->setPosition({pictureSize.x / 2, 0});

    // Follows the adding of the title, since show() writes into it.
    chapter.show(position);
    chapter.setOpen(false);
}

// Needs ctor() to have run, which makes the layer and tempLevelNode.
void SceneMainScroll::updateNodeState() {
    const auto open = levelData->getOpenChapterList();
    print(fmt::format("open chapters: {}", fmt::join(open, ", ")));
    if (std::ssize(open) > count())
        fail("{} chapters are open, but the carousel has {} pictures", open.size(), count());

    showNodeNbr = static_cast<int>(open.size());
    for (int position = 1; position <= count(); ++position) {
        auto& chapter = chapterAt(position);
        chapter.picture->setTag(position);
        chapter.setOpen(position <= showNodeNbr);
        if (position <= showNodeNbr)
            chapter.show(open[position - 1]);
        else
            chapter.chapterID = position;
    }
    layer->setTouchEnabled(showNodeNbr >= inViewNbr);
    watchTempLevels();
}

void SceneMainScroll::watchTempLevels() {
    // Without this a repeated call would leave two timers running.
    tempLevelNode->stopAllActions();
    if (levelData->getTempLevelList().empty())
        return tellOwner();
    tempLevelNode->run(repeatForever(after(1s, [this] {
        // The owner may let go of the carousel while it is being told, and the lines after that
        // still use its members.
        const auto survivesTheOwner = shared_from_this();
        tellOwner();
        if (levelData->checkTempLevelValid() == 0) {
            print("没临时关卡, 停止关卡检测...");
            tempLevelNode->stopAllActions();
        }
    })));
}

void SceneMainScroll::tellOwner() const {
    if (const auto owner = _owner.lock())
        owner->setDiffBtnStatus();
}

std::optional<int> SceneMainScroll::getIndexBy(int chapterId) const {
    const auto chapter = std::ranges::find(buttonNodes, chapterId, &Chapter::chapterID);
    if (chapter == buttonNodes.end())
        return std::nullopt;
    return static_cast<int>(chapter - buttonNodes.begin()) + 1;
}

int SceneMainScroll::getNearIndex(double offset) const {
    for (int position = 1; position <= count(); ++position)
        if (wrapped(leadOf(position) + angle + intervalAngle() / 2 + offset) <= intervalAngle())
            return position;
    return 1;
}

bool SceneMainScroll::isAllowScroll(double dragAngle) const {
    if (!select || dragAngle == 0)
        return true;
    // A drag to the left has a negative angle and brings higher positions to the front, so it
    // stops at the last open one; a drag to the right stops at 1.
    return getNearIndex() != (dragAngle < 0 ? showNodeNbr : 1);
}

void SceneMainScroll::selectHandle(int position) {
    auto& picture = *chapterAt(position).picture;
    setAngle(std::floor(360 - leadOf(position)));
    animation->setVisible(false);
    // Selecting the same position again still corrects the angle after a drag, but does not tell
    // the owner again.
    if (select == position)
        return;
    select = position;
    animation->detach();
    picture.add(animation)->setPosition(picture.size() / 2.0f);
    tellOwner();
}

void SceneMainScroll::rotateTo(int position) {
    // With 6 pictures, 0 becomes 6 and 7 becomes 1.
    position = ((position - 1) % count() + count()) % count() + 1;
    if (position > showNodeNbr)
        return;
    const int ahead = wholeDegrees(leadOf(position) + angle);
    const int step = ahead > 180 ? degreesPerStep : -degreesPerStep;

    // The turn overshoots by a step, and the selection then sets the exact angle.
    std::vector<Action> turn;
    // From angle 0 to position 2 of 6, ahead is 60: 16 steps of -4 lead to 296, and selectHandle()
    // then sets 300.
    for (int left = std::min(ahead, 360 - ahead); left > -degreesPerStep; left -= degreesPerStep)
        turn.push_back(after(stepTime, [this, step] { setAngle(angle + step); }));
    turn.push_back(call([this, position] { selectHandle(position); }));

    stopAllActions();
    animation->setVisible(false);
    run(sequence(std::move(turn)));
}

void SceneMainScroll::setAngle(double degrees) {
    angle = wrapped(degrees);
    for (int position = 1; position <= count(); ++position)
        place(*chapterAt(position).picture, wholeDegrees(angle + leadOf(position) + front));
}

double SceneMainScroll::getDistance(Vec2 start, Vec2 end) {
    return glm::distance(start, end);
}

// The sign comes from x alone but the length from both axes: 100 points straight to the left are
// -20 degrees.
double SceneMainScroll::distanceToAngle(Vec2 start, Vec2 end) {
    return getDirection(start, end) * getDistance(start, end) / pointsPerDegree;
}

void SceneMainScroll::follow(TouchPhase phase, Vec2 point) {
    switch (phase) {
    case TouchPhase::Began:
        stopAllActions();
        // Starts from wherever a stopped turn has left the angle, and clears moved.
        _drag = {.start = point, .startAngle = angle};
        break;
    case TouchPhase::Moved: dragTo(point); break;
    case TouchPhase::Ended:
    case TouchPhase::Cancelled: release(point); break;
    }
}

void SceneMainScroll::dragTo(Vec2 point) {
    const double dragAngle = distanceToAngle(_drag.start, point);
    if (!isAllowScroll(dragAngle))
        return;
    setAngle(_drag.startAngle + dragAngle);
    _drag.moved = true;
    // Vertical travel so far is dropped from the next distance. The x stays, because the angle is
    // always reckoned from startAngle.
    _drag.start.y = point.y;
}

void SceneMainScroll::release(Vec2 point) {
    // A plain tap is left to the picture's click handler; a drag that came back to its start
    // settles on the nearest picture.
    if (Utils::inCircular(_drag.start, point, tapRadius)) {
        if (_drag.moved)
            selectHandle(getNearIndex());
        return;
    }
    const int direction = getDirection(_drag.start, point);
    // The offset favours the next picture in the drag's direction. With 6 pictures, 50 points to
    // the right from position 2 turn 300 into 310, and position 1 is chosen.
    const int next = getNearIndex(direction * intervalAngle() / 2);
    // Landing among the hidden pictures carries on across them: leftwards to the first, rightwards
    // to the last open one.
    rotateTo(next <= showNodeNbr ? next : direction > 0 ? showNodeNbr : 1);
}

} // namespace brenvale
