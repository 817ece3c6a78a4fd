/*
 * Builds layouts from small JSON texts and checks the nodes, their places and their animation. A
 * test writes its text to a file, loads that into the scene and looks the nodes up by name. Pinned
 * nodes get their places from fitTo, so the tests of places call it before they look. Malformed
 * texts take the same path and must fail with the file's name.
 */
#include "engine/ui/Layout.h"

#include "engine/gfx/FrameCache.h"
#include "engine/ui/AtlasLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "tests/support/SceneTest.h"

namespace engine {
namespace {

class Layouts : public SceneTest {
protected:
    std::shared_ptr<Layout> load(std::string_view file) { return scene->add(loadLayout(writeFile("test.csb", file))); }

    // Doubled braces come out single from the format string, while those in the arguments stay as
    // they are. The timeline lasts 1 second, which the test of timelines counts on.
    static std::string tree(std::string_view children, std::string_view tracks = "") {
        return fmt::format(R"({{"root": {{"type": "Node", "children": [{}]}},
                                "timeline": {{"duration": 1, "tracks": [{}]}}}})",
                           children, tracks);
    }
};

TEST_F(Layouts, PinsAndFillsFollowTheSize) {
    const auto layout = load(tree(R"(
        {"type": "Panel", "name": "bar", "pin": [0, 1], "anchor": [0, 1], "fill": [1, 0], "size": [-20, 50], "children": [
            {"type": "Image", "name": "icon", "pin": [1, 0.5], "position": [-30, 0], "size": [20, 20]}]},
        {"type": "Node", "name": "loose"})"));
    layout->get("loose")->setPosition({7, 7});
    for (const Vec2 size : {Vec2(1000, 600), Vec2(400, 300)}) {
        layout->fitTo(size);
        // The fill of [1, 0] adds the parent's whole width and none of its height to the size:
        // 1000 - 20 = 980 by 50, hung from the top left corner. The icon's middle is then at 980 -
        // 30 = 950 across and 575 up, which is (1000, 600) - (50, 25).
        EXPECT_EQ(layout->get("bar")->worldBounds(), (Rect{{0, size.y - 50}, {size.x - 20, 50}}));
        EXPECT_EQ(layout->get("icon")->worldBounds().center(), size - Vec2(50, 25));
    }
    EXPECT_EQ(layout->get("loose")->position(), Vec2(7, 7));

    // A pinned node may leave after loading. The test asks no more of the next fitTo than that it
    // copes.
    layout->get("bar")->removeFromParent();
    layout->fitTo({10, 10});
}

TEST_F(Layouts, EachTypeReadsItsMembers) {
    frames().add("dot", picture(2, {red, red}));
    const auto layout = load(tree(R"(
        {"type": "Panel", "size": [20, 20], "background": "#00FF0080", "touch": true, "name": "veil"},
        {"type": "Button", "name": "ok", "image": "#dot", "position": [99, 99], "title": {"text": "OK"}},
        {"type": "Text", "name": "words", "text": "Hi", "color": "#0000FF", "align": "left", "size": [80, 30],
         "outline": {"color": "#FF0000", "width": 2}, "visible": false},
        {"type": "AtlasLabel", "name": "score", "text": "/0/", "image": "#dot", "glyph": [1, 1], "first": "/"},
        {"type": "Slider", "name": "volume", "image": "#dot", "knob": "#dot", "percent": 30},
        {"type": "CheckBox", "name": "mute", "image": "#dot", "mark": "#dot", "selected": true, "touch": false})"));

    // The alpha 0x80 is 128 of 255, so green over black comes out at about 128.
    EXPECT_NEAR(pixel({10, 10}).g, 128, 1);
    EXPECT_TRUE(layout->get<Panel>("veil")->isTouchEnabled());
    EXPECT_TRUE(layout->get<Button>("ok")->isTouchEnabled());
    EXPECT_EQ(layout->get<Button>("ok")->title(), "OK");
    EXPECT_EQ(layout->get("ok")->size(), Vec2(2, 1));
    EXPECT_EQ(layout->get<Text>("words")->style(),
              (TextStyle{.color = blue, .outline = {red, 2}, .align = Align::Left, .area = {80, 30}}));
    // Three letters of 1 x 1. The picture is 2 x 1 and begins with "/", so "0", the next
    // character, is its second letter.
    EXPECT_EQ(layout->get<AtlasLabel>("score")->size(), Vec2(3, 1));
    EXPECT_EQ(layout->get<Slider>("volume")->percent(), 30);
    EXPECT_TRUE(layout->get<CheckBox>("mute")->isSelected());
    EXPECT_FALSE(layout->get<CheckBox>("mute")->isTouchEnabled());
}

TEST_F(Layouts, ATimelinePlaysOnceOrLooped) {
    const auto layout = load(tree(R"({"type": "Node", "name": "star", "pin": [1, 0]})", R"(
        {"node": "star", "property": "position", "keys": [[0, 0, 0], [1, 100, 0]]},
        {"node": "star", "property": "visible", "keys": [[0, true], [0.9, false]]})"));
    layout->fitTo({500, 500});
    const auto star = layout->get("star");

    layout->playOnce([&] { note("replaced"); });
    play(500ms);
    layout->playLooped();
    play(2750ms);
    // The looped run starts afresh, so 2750 ms is 0.75 into its third round: 500 from the pin plus
    // 75. The key that hides the star comes later, at 0.9.
    EXPECT_NEAR(star->position().x, 575, 0.01);
    EXPECT_TRUE(star->isVisible());

    layout->playOnce([&] { note("last"); });
    EXPECT_EQ(star->position().x, 500);
    play(3s);
    EXPECT_EQ(star->position().x, 600);
    EXPECT_FALSE(star->isVisible());
    EXPECT_EQ(takeNotes(), "last");
}

TEST_F(Layouts, AMalformedFileIsAnErrorThatNamesIt) {
    // "[]" is sound JSON of the wrong kind, and 100,000 open brackets would go too deep for a
    // parser that calls itself at each level.
    const std::string malformed[] = {
        "",
        "[]",
        tree("").substr(0, 20),
        std::string(100'000, '['),
        tree("3"),
        tree(R"({"type": "Teapot"})"),
        tree(R"({"type": "Node", "position": [1]})"),
        tree(R"({"type": "Panel", "background": "#12345G"})"),
        tree(R"({"type": "Image", "image": "missing.png"})"),
        tree(R"({"type": "Image", "slice": [1, 2]})"),
        tree("", R"({"node": "nobody", "property": "scale", "keys": [[0, 1]]})"),
        tree(R"({"type": "Node", "name": "a"})", R"({"node": "a", "property": "scale", "keys": []})"),
    };
    for (const auto& file : malformed)
        EXPECT_ERROR(load(file), "test.csb") << file;
}

} // namespace
} // namespace engine
