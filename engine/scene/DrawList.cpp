/*
 * Flattens the node tree into a list, with each node's transform, clip and opacity worked out from
 * its ancestors, and draws it in order. The items share their nodes, so a node stays alive while
 * the list holds it.
 */
#include "engine/scene/DrawList.h"

#include "engine/gfx/Renderer.h"

#include <glm/common.hpp>

#include <algorithm>

namespace engine {

namespace {

Rect confine(const Rect& rect, const std::optional<Rect>& clip) {
    if (!clip)
        return rect;
    const Vec2 origin = glm::max(rect.origin, clip->origin);
    // Rectangles that do not meet give a size of zero, not a negative one: 0 to 10 against 20 to
    // 30 yields 10 - 20, raised to 0.
    return {origin, glm::max(glm::min(rect.end(), clip->end()) - origin, 0.0f)};
}

} // namespace

const std::vector<DrawList::Item>& DrawList::collect(const std::shared_ptr<Node>& root) {
    _items.clear();
    if (root)
        visit(root, {}, std::nullopt, 1);
    // A stable sort would allocate.
    const auto rank = [](const Item& item) { return std::pair(item.node->globalZ(), item.treeOrder); };
    // The tree order differs for each item, so nodes of equal globalZ keep their order even in an
    // unstable sort.
    if (!std::ranges::is_sorted(_items, {}, rank))
        std::ranges::sort(_items, {}, rank);
    return _items;
}

void DrawList::visit(const std::shared_ptr<Node>& node, const Transform& parentToWorld, const std::optional<Rect>& clip,
                     float parentOpacity) {
    if (!node->isVisible())
        return;
    const auto toWorld = parentToWorld * node->toParent();
    const float opacity = parentOpacity * std::clamp(node->opacity() / 255, 0.0f, 1.0f);
    const auto innerClip = node->isClipping() ? confine(toWorld.bounds({{}, node->size()}), clip) : clip;

    auto child = node->children().begin();
    const auto end = node->children().end();
    // This relies on children sorted by z, as it stops at the first that is not negative.
    for (; child != end && (*child)->z() < 0; ++child)
        visit(*child, toWorld, innerClip, opacity);
    // The node gets the clip of its ancestors; its own applies to its children only.
    _items.push_back({node, toWorld, clip, opacity, _items.size()});
    for (; child != end; ++child)
        visit(*child, toWorld, innerClip, opacity);
}

void DrawList::draw(const std::shared_ptr<Node>& root, Renderer& renderer) {
    std::optional<Rect> clip;
    for (const auto& item : collect(root)) {
        Color tint = item.node->color();
        tint.a = static_cast<std::uint8_t>(tint.a * item.opacity + 0.5f);
        if (tint.a == 0)
            continue;
        if (item.clip != clip)
            renderer.setClip(clip = item.clip);
        guarded([&] { item.node->draw(renderer, item.toWorld, tint); });
    }
    if (clip)
        renderer.setClip(std::nullopt);
    _items.clear();
}

} // namespace engine
