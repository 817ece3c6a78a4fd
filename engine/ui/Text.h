#pragma once

#include "engine/gfx/TextStyle.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A text, as large as its words or its style's area, rasterised at the window's pixel density when it is first seen.
class Text : public Widget {
public:
    /// A font that is missing is an Error.
    explicit Text(std::string_view text = {}, TextStyle style = {});

    [[nodiscard]] const std::string& text() const;
    void setText(std::string_view text);
    [[nodiscard]] const TextStyle& style() const;
};

} // namespace engine
