#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace bench {

template <class Work>
[[nodiscard]] double milliseconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The value that this share of the samples does not exceed.
[[nodiscard]] double percentile(std::vector<double> samples, double share);

/// In MiB.
[[nodiscard]] double peakMemory();
/// In MiB, once the allocator has handed back what is free.
[[nodiscard]] double residentMemory();

/// What held the memory when the process's resident memory last rose to a new height.
struct PeakHolders {
    struct User {
        std::string folder;
        double textures;
    };
    /// In MiB, the largest first.
    std::vector<User> textureUsers;
    double textures = 0;
    /// In MiB, all that is allocated from it.
    double heap = 0;
};

/// Takes a new look at the holders each time that the peak memory has grown since the last call.
class PeakWatch {
public:
    explicit PeakWatch(std::filesystem::path package) : _package(std::move(package)) {}

    void notice();
    [[nodiscard]] const PeakHolders& holders() const { return _holders; }

private:
    std::filesystem::path _package;
    double _peak = 0;
    PeakHolders _holders;
};

/// Notes every file that is opened below a folder while it lives.
class OpenedFiles {
public:
    explicit OpenedFiles(const std::vector<std::filesystem::path>& roots);
    OpenedFiles(const OpenedFiles&) = delete;
    ~OpenedFiles();

    /// Those since the last call.
    [[nodiscard]] std::vector<std::filesystem::path> take();

private:
    int _events;
    std::map<int, std::filesystem::path> _folders;
};

struct ChildRun {
    double millisecondsToFirstLine;
    std::string rest;
};

/// Runs a program to its end and reads what it prints.
[[nodiscard]] ChildRun runChild(const std::filesystem::path& program, const std::string& argument);

} // namespace bench
