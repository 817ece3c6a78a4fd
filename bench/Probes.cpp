/*
 * Measures the process from outside the game: its memory, the files it opens and how soon a child
 * program prints. The memory figures come from the kernel and the allocator, and PeakWatch ties
 * them to the textures held at that moment. OpenedFiles collects kernel events from its
 * construction on and hands them over in batches. It all depends on Linux and glibc interfaces.
 */
#include "bench/Probes.h"

#include "engine/core/Error.h"
#include "engine/core/Handle.h"
#include "engine/gfx/Texture.h"

#include <malloc.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace bench {

// Sorts its own copy and picks the nearest rank. Of 21 samples, a share of 0.5 gives 0.5 * 20 +
// 0.5 = 10.5, cut to index 10, the middle one. There must be at least one sample.
double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1) + 0.5));
}

double peakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // The kernel counts in KiB, and this figure never falls while the process lives.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double residentMemory() {
    malloc_trim(0);
    double total = 0, resident = 0;
    // The first two fields are counts of pages: 25600 resident pages of 4096 bytes make 100 MiB.
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * getpagesize() / (1 << 20);
}

void PeakWatch::notice() {
    const double peak = peakMemory();
    // Most calls can end here, which keeps a look after every frame cheap.
    if (peak <= _peak)
        return;
    _peak = peak;
    constexpr double mebibyte = 1 << 20;
    std::map<std::string, double> byFolder;
    _holders = {};
    for (const auto& [file, bytes] : engine::textures().held()) {
        byFolder[std::filesystem::path(file).lexically_relative(_package).parent_path().string()] += bytes / mebibyte;
        _holders.textures += bytes / mebibyte;
    }
    for (const auto& [folder, size] : byFolder)
        _holders.textureUsers.push_back({folder, size});
    std::ranges::sort(_holders.textureUsers, std::ranges::greater(), &PeakHolders::User::textures);
    const auto heap = mallinfo2();
    // Large blocks that the allocator maps one by one are missing from the first number, so the
    // second is added.
    _holders.heap = static_cast<double>(heap.uordblks + heap.hblkhd) / mebibyte;
}

// A watch does not reach into subfolders, so each folder that exists now gets its own. Reads do
// not block, which lets take end once no event is waiting.
OpenedFiles::OpenedFiles(const std::vector<std::filesystem::path>& roots) : _events(inotify_init1(IN_NONBLOCK)) {
    const auto watch = [this](const std::filesystem::path& folder) {
        // The closes are watched only so that two opens of one file in a row reach us as two: the system merges an
        // event into the one before it when both are alike and that one has not been read yet.
        const int id = inotify_add_watch(_events, folder.c_str(), IN_OPEN | IN_CLOSE);
        if (id < 0)
            engine::fail("cannot watch {}", folder.string());
        _folders[id] = folder;
    };
    for (const auto& root : roots) {
        watch(root);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
            if (entry.is_directory())
                watch(entry.path());
    }
}

OpenedFiles::~OpenedFiles() {
    close(_events);
}

std::vector<std::filesystem::path> OpenedFiles::take() {
    std::vector<std::filesystem::path> opened;
    // The kernel hands over whole events, so the buffer must have room for at least one with the
    // longest file name.
    alignas(inotify_event) char buffer[4096];
    for (ssize_t size; (size = read(_events, buffer, sizeof buffer)) > 0;) {
        for (const char* at = buffer; at < buffer + size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            // An event about the watched folder itself carries no name. Closes and the opening of
            // subfolders are passed over too.
            if (event->len > 0 && (event->mask & IN_OPEN) && !(event->mask & IN_ISDIR))
                opened.push_back(_folders[event->wd] / event->name);
            // Events vary in length, and len includes the padding after the name.
            at += sizeof(inotify_event) + event->len;
        }
    }
    return opened;
}

ChildRun runChild(const std::filesystem::path& program, const std::string& argument) {
    // The shell takes both from the environment, so that neither needs quoting.
    setenv("PROGRAM", program.c_str(), true);
    setenv("ARGUMENT", argument.c_str(), true);
    engine::Handle<std::FILE, pclose> output;
    char line[256];
    const auto readLine = [&] { return output && std::fgets(line, sizeof line, output.get()); };

    ChildRun run{milliseconds([&] {
        // With exec the program takes the shell's place. The time still includes starting that
        // shell, for every child alike.
        output.reset(popen(R"(exec "$PROGRAM" "$ARGUMENT")", "r"));
        if (!readLine())
            engine::fail("{} printed nothing", program.string());
    })};
    // Reading to the end lets the child print all it has without the pipe filling up. A line
    // longer than the buffer comes in pieces and is joined again here.
    while (readLine())
        run.rest += line;
    return run;
}

} // namespace bench
