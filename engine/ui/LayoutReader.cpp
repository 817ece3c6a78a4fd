#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/AtlasLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>

namespace engine {

using nlohmann::json;

namespace {

/// Sixteen times the largest that the game ships, so that a layout cannot name endless widgets.
constexpr std::uintmax_t largestLayout = 256 << 10;

/// The value of an enum whose names are listed in its order.
template <class Enum>
Enum readChoice(const std::string& name, std::initializer_list<std::string_view> names) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        fail("\"{}\" is an unknown choice", name);
    return static_cast<Enum>(found - names.begin());
}

Color readColor(const json& object, const char* member, Color fallback) {
    if (!object.contains(member))
        return fallback;
    const auto text = object.at(member).get<std::string>();
    const auto full = text.size() == 7 ? text + "FF" : text;
    const char* end = full.data() + full.size();
    std::uint32_t bits = 0;
    if (full.size() != 9 || full[0] != '#' || std::from_chars(full.data() + 1, end, bits, 16).ptr != end)
        fail("\"{}\" is no colour", text);
    const auto channel = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return {channel(24), channel(16), channel(8), channel(0)};
}

SpriteFrame readPicture(const json& object, const char* member) {
    const auto name = object.value(member, "");
    if (name.empty())
        return {};
    return name.starts_with('#') ? frames().at(name.substr(1)) : imageFile(name);
}

TextStyle readStyle(const json& text) {
    TextStyle style;
    style.font = text.value("font", style.font);
    style.fontSize = text.value("fontSize", style.fontSize);
    style.color = readColor(text, "color", style.color);
    style.bold = text.value("bold", false);
    style.align = readChoice<Align>(text.value("align", "center"), {"left", "center", "right"});
    style.area = readPair(text, "size");
    if (const auto outline = text.find("outline"); outline != text.end())
        style.outline = {readColor(*outline, "color", black), outline->value("width", 1.0f)};
    return style;
}

template <class View, class... Pictures>
std::shared_ptr<View> readImageView(const json& node, Pictures... furtherPictures) {
    auto view = make<View>(readPicture(node, "image"), readPicture(node, furtherPictures)...);
    if (node.contains("slice")) {
        const auto [left, top, right, bottom] = node.at("slice").get<std::array<float, 4>>();
        view->setSlice({left, top, right, bottom, node.value("sliceScale", 1.0f)});
    }
    return view;
}

std::shared_ptr<Node> readButton(const json& node) {
    auto button = readImageView<Button>(node);
    button->setImages(button->image(), readPicture(node, "pressed"));
    if (const auto title = node.find("title"); title != node.end()) {
        button->setTitleStyle(readStyle(*title));
        button->setTitle(title->value("text", ""));
    }
    return button;
}

std::shared_ptr<Node> readAtlasLabel(const json& node) {
    const auto first = node.value("first", "0");
    if (first.size() != 1)
        fail("\"{}\" is not one character", first);
    return make<AtlasLabel>(node.value("text", ""),
                            GlyphFont{readPicture(node, "image"), readPair(node.at("glyph")), first[0]});
}

template <class Bar>
std::shared_ptr<Node> withPercent(std::shared_ptr<Bar> bar, const json& node) {
    bar->setPercent(node.value("percent", bar->percent()));
    return bar;
}

std::shared_ptr<Node> makeNode(const json& node) {
    const auto type = node.at("type").get<std::string>();
    if (type == "Node")
        return make<Node>();
    if (type == "Panel")
        return make<Panel>(Vec2{}, readColor(node, "background", {0, 0, 0, 0}));
    if (type == "Sprite")
        return make<Sprite>(readPicture(node, "image"));
    if (type == "Image")
        return readImageView<ImageView>(node);
    if (type == "Button")
        return readButton(node);
    if (type == "Text")
        return make<Text>(node.value("text", ""), readStyle(node));
    if (type == "AtlasLabel")
        return readAtlasLabel(node);
    if (type == "LoadingBar")
        return withPercent(readImageView<LoadingBar>(node), node);
    if (type == "Slider")
        return withPercent(readImageView<Slider>(node, "knob"), node);
    if (type == "CheckBox") {
        auto box = readImageView<CheckBox>(node, "mark");
        box->setSelected(node.value("selected", false));
        return box;
    }
    fail("\"{}\" is no type of node", type);
}

void readCommonMembers(Node& target, const json& node) {
    target.setName(node.value("name", ""));
    target.setPosition(readPair(node, "position"));
    if (node.contains("size"))
        target.setSize(readPair(node, "size"));
    target.setAnchor(readPair(node, "anchor", target.anchor()));
    target.setScale(readPair(node, "scale", target.scale()));
    target.setRotation(node.value("rotation", 0.0f));
    target.setZ(node.value("z", 0));
    target.setOpacity(node.value("opacity", target.opacity()));
    target.setColor(readColor(node, "color", target.color()));
    target.setVisible(node.value("visible", true));
    target.setClipping(node.value("clip", false));
    if (auto* widget = dynamic_cast<Widget*>(&target))
        widget->setTouchEnabled(node.value("touch", widget->isTouchEnabled()));
}

} // namespace

/// Fills a layout from its file. A root that is a plain group becomes the layout itself, any other its only child.
class LayoutReader {
public:
    [[nodiscard]] std::shared_ptr<Layout> read(const json& file) {
        const auto& root = file.at("root");
        if (root.at("type") == "Node") {
            readCommonMembers(*_layout, root);
            readChildren(*_layout, root);
        } else {
            readChild(*_layout, root);
        }
        if (const auto timeline = file.find("timeline"); timeline != file.end()) {
            _layout->_duration = readTime(timeline->at("duration"));
            for (const auto& track : timeline->at("tracks"))
                readTrack(track);
        }
        return _layout;
    }

private:
    void readChildren(Node& parent, const json& node) {
        if (const auto children = node.find("children"); children != node.end()) {
            for (const auto& child : *children)
                readChild(parent, child);
        }
    }

    void readChild(Node& parent, const json& node) {
        const auto child = makeNode(node);
        readCommonMembers(*child, node);
        parent.add(child);
        const Layout::Placement placement{child, readPair(node, "pin"), child->position(), readPair(node, "fill"),
                                          readPair(node, "size")};
        placement.apply();
        _layout->_placements.push_back(placement);
        readChildren(*child, node);
    }

    void readTrack(const json& source) {
        const auto name = source.at("node").get<std::string>();
        const std::shared_ptr<Node> node = name == _layout->name() ? _layout : _layout->get(name);
        Layout::Track track{
            .node = node,
            .property = readChoice<Layout::Property>(source.at("property"),
                                                     {"position", "scale", "rotation", "opacity", "visible"}),
            .keys = Keys(source.at("keys")),
        };
        if (track.keys.empty())
            fail("a track of \"{}\" has no keys", name);
        for (const auto& placement : _layout->_placements) {
            if (placement.node.lock() == node)
                track.pin = placement.pin;
        }
        _layout->_tracks.push_back(std::move(track));
    }

    std::shared_ptr<Layout> _layout = make<Layout>();
};

std::shared_ptr<Layout> loadLayout(std::string_view path) {
    const auto text = files().read(path, largestLayout);
    try {
        return LayoutReader().read(parseJson(text));
    } catch (const std::exception& error) {
        fail("cannot read the layout {}: {}", path, error.what());
    }
}

} // namespace engine
