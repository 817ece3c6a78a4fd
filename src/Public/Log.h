#pragma once

#include "engine/core/Format.h"
#include "src/Prelude.h"

namespace brenvale {

/// Writes to the console and, on Windows, to one file a run in the package's folder "log/", where the files of runs
/// stay until the player removes them. The engine's own warnings and the plain console lines never reach the file; the
/// report of a crash does.
class Log {
public:
    static constexpr std::string_view moduleName = "Public.Log";

    Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;
    ~Log();

    void write(std::string_view message);
    /// The run's file once something has been written to it; empty before, and where there is none.
    [[nodiscard]] std::string writtenFile() const { return _written ? _filePath : std::string(); }

private:
    /// To the file alone.
    void append(std::string_view message);

    /// Empty on the platforms that keep no file.
    std::string _filePath;
    bool _written = false;
};

/// The format is printf-style, and one that does not fit its arguments is an error.
template <class... Args>
void log(std::string_view format, const Args&... args) {
    require<Log>()->write(formatText(format, args...));
}

} // namespace brenvale
