#pragma once

#include "engine/core/Error.h"
#include "engine/io/Files.h"

#include <pugixml.hpp>

namespace engine {

/// For the engine's own readers, which add the file's name to the Error.
[[nodiscard]] inline pugi::xml_document readXml(std::string_view path, std::uintmax_t largest) {
    const auto text = files().read(path, largest);
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(text.data(), text.size()); !parsed)
        fail("{}", parsed.description());
    return document;
}

} // namespace engine
