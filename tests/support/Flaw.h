#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace support {

/// One change that spoils a good file, and a part of the error that it must give.
struct Flaw {
    std::string_view good;
    std::string_view bad;
    std::string_view complaint;

    [[nodiscard]] std::string in(std::string text) const {
        const auto at = text.find(good);
        if (at == text.npos)
            throw std::invalid_argument("the file has no " + std::string(good));
        return text.replace(at, good.size(), bad);
    }
};

} // namespace support
