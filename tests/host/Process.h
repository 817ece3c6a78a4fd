#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace host {

using Words = std::vector<std::string>;

/// A child process whose two outputs go into files. It is ended with this object.
class Process {
public:
    /// The command may begin with what env(1) takes, such as "NAME=value". The files are made in the folder.
    Process(Words command, const std::filesystem::path& folder);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    void send(int signal) const;
    /// Nothing while it runs. As in a shell, a signal that ended it counts from 128.
    [[nodiscard]] std::optional<int> status();
    [[nodiscard]] std::string output() const;
    [[nodiscard]] std::string complaints() const;

private:
    void reap(int options);

    pid_t _id = 0;
    std::filesystem::path _files;
    std::optional<int> _status;
};

} // namespace host
