#pragma once

#include <cstddef>
#include <string>

namespace support {

/// A model file of that JSON alone, with no binary chunk.
inline std::string binaryGltf(std::string json) {
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const auto word = [](std::size_t number) {
        std::string bytes;
        for (int byte = 0; byte < 4; ++byte)
            bytes += static_cast<char>(number >> (8 * byte) & 0xff);
        return bytes;
    };
    return "glTF" + word(2) + word(20 + json.size()) + word(json.size()) + "JSON" + json;
}

} // namespace support
