#pragma once

#include "engine/gfx/Image.h"
#include "engine/gfx/Texture.h"
#include "tests/support/EngineTest.h"

#include <array>

namespace engine {

/// An engine with an empty scene, and notes that tell in which order callbacks ran.
class SceneTest : public EngineTest {
protected:
    static constexpr Color red{255, 0, 0};
    static constexpr Color green{0, 255, 0};
    static constexpr Color blue{0, 0, 255};

    SceneTest() { director().replaceScene(scene); }

    /// Adds a node to the scene, over that rectangle.
    template <class T>
    std::shared_ptr<T> place(std::shared_ptr<T> node, const Rect& rect) {
        node->setAnchor({});
        node->setPosition(rect.origin);
        node->setSize(rect.size);
        return scene->add(std::move(node));
    }

    /// An unfiltered picture of those pixels, in rows from the top.
    [[nodiscard]] static SpriteFrame picture(int width, std::vector<Color> pixels) {
        const int height = static_cast<int>(pixels.size()) / width;
        const auto texture = std::make_shared<Texture>(Image{width, height, std::move(pixels)});
        texture->setSmooth(false);
        return SpriteFrame::whole(texture);
    }

    void note(std::string_view word) { _notes.append(_notes.empty() ? "" : " ").append(word); }
    [[nodiscard]] Action noting(std::string word) {
        return call([this, word] { note(word); });
    }
    [[nodiscard]] std::string takeNotes() { return std::exchange(_notes, {}); }

    std::shared_ptr<Scene> scene = make<Scene>();

private:
    std::string _notes;
};

} // namespace engine
