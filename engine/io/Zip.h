#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// What an archive may hold, unpacked, in bytes.
inline constexpr std::uint64_t largestArchive = 1 << 30;

/// Unpacks an archive into a folder, over the files that are there, all or nothing: after an Error the folder is as it
/// was. Damage, a link, an entry that would land outside the folder, or outside the folders of it that `within` names
/// when it names any, a ":" in a name (a drive or a stream on Windows), a name that the game keeps for its own files or
/// that Windows treats specially, an absurd size and being cancelled are Errors, each naming the entry. The names that
/// the game keeps for its settings and marks are refused only at the root of the data folder, where those lie. May run
/// on any thread.
void unzip(const std::filesystem::path& archive, const std::filesystem::path& destination,
           const std::function<bool()>& isCancelled, std::span<const std::string> within = {});

/// An unpacking whose files are in their places but not yet kept. It is taken back when it goes unkept, and after a
/// kill by undoCutShortUnpacking, unless that finds its mark recorded: so whatever records the mark decides, in one
/// step, whether the package stays.
class Placing {
public:
    class Changes;

    explicit Placing(std::unique_ptr<Changes> changes);
    Placing(Placing&&) noexcept;
    Placing& operator=(Placing&&) noexcept;
    ~Placing();

    /// An Error leaves the placing to be taken back.
    void keep();
    /// Keeps the placing once `record` has recorded its mark, and takes it back at once when it answers false.
    bool keepWith(const std::function<bool()>& record);

private:
    std::unique_ptr<Changes> _changes;
};

/// As unzip, but the placing waits for `keep`.
[[nodiscard]] Placing place(const std::filesystem::path& archive, const std::filesystem::path& destination,
                            const std::function<bool()>& isCancelled, std::span<const std::string> within,
                            std::string mark);

/// Takes back what an unpacking into the folder that was cut short, by a kill or a power cut, had placed there, and
/// removes what it had staged; a placing whose mark `isKept` recognises stays as it is. Only a scratch folder that
/// placing can have left is taken for one: a folder of the name that placing gives it, no link, holding only plain
/// files of the names that placing writes there; whatever else bears such a name stays as it is. A plan that names a
/// path which placing could not have written (outside the folders of it that `within` names, when it names any), or
/// which leads through a link, or that would put back anything but a plain file, is refused whole and told on the
/// console. For the start of a run, before anything in the folder is read.
void undoCutShortUnpacking(const std::filesystem::path& folder,
                           const std::function<bool(std::string_view mark)>& isKept = {},
                           std::span<const std::string> within = {});

} // namespace engine
