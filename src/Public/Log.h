#pragma once

#include "engine/core/Format.h"
#include "src/Prelude.h"

namespace brenvale {

/// Writes to the console and, on Windows, to one file a run: in the package's folder "log/" or, where that cannot be
/// written, in the data folder's. There the engine's own warnings go too, and only the newest runs' files stay.
class Log {
public:
    static constexpr std::string_view moduleName = "Public.Log";

    Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;
    ~Log();

    void write(std::string_view message) const;
    /// Empty where there is none.
    [[nodiscard]] const std::string& filePath() const { return _filePath; }

private:
    /// To the file alone.
    void append(std::string_view message) const;

    /// Empty on the platforms that keep no file.
    std::string _filePath;
};

/// The format is printf-style, and one that does not fit its arguments is an error.
template <class... Args>
void log(std::string_view format, const Args&... args) {
    require<Log>()->write(formatText(format, args...));
}

} // namespace brenvale
