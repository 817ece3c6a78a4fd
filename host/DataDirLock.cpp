/*
 * Claims the data folder by locking its mark, and throws an Error naming the folder when any step
 * fails. The order matters: the lock comes first, then the mark's words are checked, and only then
 * is anything written.
 */
#include "host/DataDirLock.h"

#include "engine/core/Error.h"
#include "engine/io/Files.h"

#include <string_view>

namespace host {

namespace {

// These words also prove that the mark is the game's own: change them, and marks written earlier
// are refused.
constexpr std::string_view explanation = "Brenvale keeps its settings and downloads in this folder.\n";

} // namespace

DataDirLock::DataDirLock(const std::filesystem::path& mark) : _file(mark) {
    using Outcome = engine::LockedFile::Outcome;
    const auto folder = engine::shownPath(mark.parent_path());
    const auto name = engine::textOf(mark.filename());
    switch (_file.outcome()) {
    case Outcome::Locked: break;
    // fail throws, so this case and the next do not fall through.
    case Outcome::HeldElsewhere: engine::fail("another game is running on the data folder {}", folder);
    case Outcome::NotAPlainFile:
        engine::fail(
            "the data folder {} has a {} that is no mark of the game's but a link, a folder or another kind of "
            "file; name another folder",
            folder, name);
    case Outcome::Failed: engine::fail("the data folder {} cannot be written: {}", folder, _file.error().message());
    }

    // A start that ended between making the mark and writing it left it empty.
    const auto text = _file.read(explanation.size());
    // Checked before the append below, so that a stranger's file is left as it was.
    if (!text || !(text->empty() || *text == explanation))
        engine::fail("the data folder {} has a {} that the game did not write; name another folder", folder, name);
    if (text->empty())
        if (const auto error = _file.append(explanation))
            engine::fail("the data folder {} cannot be written: {}", folder, error.message());
    if (!engine::canCreateFilesIn(mark.parent_path()))
        engine::fail("the data folder {} cannot be written: {}", folder, engine::lastSystemError().message());
}

} // namespace host
