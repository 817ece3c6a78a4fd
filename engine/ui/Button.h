#pragma once

#include "engine/gfx/TextStyle.h"
#include "engine/ui/ImageView.h"

namespace engine {

/// Takes touches from the start. While it is held it shows its pressed picture, or darkens if it has none.
class Button : public ImageView {
public:
    explicit Button(SpriteFrame image = {});
    explicit Button(std::string_view imagePath) : Button(imageFile(imagePath)) {}

    void setImages(SpriteFrame normal, SpriteFrame pressed = {});
    [[nodiscard]] const std::string& title() const;
    void setTitle(std::string_view title);
    void setTitleStyle(TextStyle style);
};

} // namespace engine
