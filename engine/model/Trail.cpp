/*
 * Lays a rung across the node's path whenever it has moved far enough, drops rungs that have
 * faded, and draws two triangles between each pair of neighbours.
 */
#include "engine/model/Trail.h"

#include "engine/gfx/Image.h"

namespace engine {

Trail::Trail(Style style) : _style(std::move(style)), _texture(textures().load(_style.imagePath)) {
    advanceEveryFrame();
}

void Trail::advance(Duration elapsed) {
    for (auto& rung : _rungs)
        rung.age += elapsed;
    std::erase_if(_rungs, [this](const Rung& rung) { return rung.age >= _style.fadeTime; });

    const glm::vec3 here(toWorld().origin, position3D().z);
    // A resting node's last rung fades as well and is then laid anew, so there is always one to
    // measure from.
    if (_rungs.empty() || glm::distance(here, _rungs.back().center) >= _style.minSegment)
        _rungs.push_back({here, _sweepAxis * _style.width / 2.0f});
}

void Trail::draw(Renderer& renderer, const Transform&, Color tint) {
    const auto corner = [&](std::size_t index, float side) {
        const Rung& rung = _rungs[index];
        // Above 0, since advance() has dropped older rungs: after a quarter of the fade time it is
        // 0.75, an alpha of 191.
        const float life = 1 - toSeconds(rung.age) / toSeconds(_style.fadeTime);
        const Color faded = tint * Color{.a = static_cast<std::uint8_t>(255 * life)};
        return Renderer::SpaceVertex{rung.center + side * rung.halfWidth, {(side + 1) / 2, life}, premultiplied(faded)};
    };
    _vertices.clear();
    for (std::size_t i = 1; i < _rungs.size(); ++i)
        _vertices.insert(_vertices.end(), {corner(i - 1, -1), corner(i - 1, 1), corner(i, -1), corner(i, -1),
                                           corner(i - 1, 1), corner(i, 1)});
    renderer.drawInSpace(_vertices, *_texture, Renderer::Surface::Glassy);
}

} // namespace engine
