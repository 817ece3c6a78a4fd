#pragma once

#include "engine/gfx/TextStyle.h"
#include "engine/ui/ImageView.h"

namespace engine {

class Text;

/// Takes touches from the start. While it is held it shows its pressed picture, or darkens if it has none.
class Button : public ImageView {
public:
    explicit Button(SpriteFrame image = {});
    explicit Button(std::string_view imagePath) : Button(imageFile(imagePath)) {}

    void setImages(SpriteFrame normal, SpriteFrame pressed = {});
    [[nodiscard]] const std::string& title() const { return _title; }
    void setTitle(std::string_view title);
    void setTitleStyle(TextStyle style);

protected:
    void draw(Renderer& renderer, const Transform& toWorld, Color tint) override;
    void resized() override;

private:
    SpriteFrame _pressedImage;
    std::string _title;
    TextStyle _titleStyle;
    std::shared_ptr<Text> _label;
};

} // namespace engine
