#pragma once

#include "engine/core/Handle.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>

namespace engine {

/// A file that is written beside its target and takes its place only once it is whole. Unless that happens, nothing is
/// left behind. The first failure sticks, and is the result of every later call.
class PendingFile {
public:
    /// What a file's name has in the middle while it is written, followed by six characters that make it unique.
    static constexpr std::string_view mark = ".pending-";

    explicit PendingFile(std::filesystem::path target);
    ~PendingFile();

    std::error_code write(std::string_view bytes);
    /// Ends the writing; the bytes are on the disk before the name changes.
    [[nodiscard]] std::error_code commit();

    /// Whether the name is one that a writing of a file of that name leaves while it is under way: the file's name, the
    /// mark and six letters or digits.
    [[nodiscard]] static bool isPendingName(std::string_view name, std::string_view target);
    /// Removes what writings into the folder left when they were cut short, by a kill or a power cut: each plain file
    /// whose name is the pending form of a name that `isWrittenThere` accepts. A link, a folder or any other name is no
    /// leftover of a writing and stays. For the start of a run, while nothing writes there.
    static void removeAbandoned(const std::filesystem::path& folder,
                                const std::function<bool(std::string_view target)>& isWrittenThere = {});

private:
    void drop();

    std::filesystem::path _target;
    std::filesystem::path _path;
    Handle<std::FILE, std::fclose> _file;
    std::error_code _error;
};

} // namespace engine
