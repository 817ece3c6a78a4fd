#pragma once

#include "engine/core/Format.h"
#include "src/Prelude.h"

namespace brenvale {

/// Writes to the console and, on Windows, to one file a run in the package's folder "log/", if there is such a folder.
class Log {
public:
    static constexpr std::string_view moduleName = "Public.Log";

    Log();

    void write(std::string_view message) const;
    /// Empty where there is none.
    [[nodiscard]] const std::string& filePath() const { return _filePath; }

private:
    /// Empty on the platforms that keep no file.
    std::string _filePath;
};

/// The format is printf-style, and one that does not fit its arguments is an error.
template <class... Args>
void log(std::string_view format, const Args&... args) {
    require<Log>()->write(formatText(format, args...));
}

} // namespace brenvale
