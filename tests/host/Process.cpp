/*
 * Spawns a command through env with its two outputs going to files in a fresh folder, which are
 * read back on request. The exit status is fetched once and kept, and signals and waits look for
 * it first. Destruction asks the child to end, waits, then kills and reaps it.
 */
#include "tests/host/Process.h"

#include "engine/core/Error.h"
#include "engine/io/Files.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace host {

Process::Process(Words command, const std::filesystem::path& folder) {
    auto pattern = (folder / "process-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        engine::fail("cannot make a folder in {}", folder.string());
    _files = pattern;

    // env replaces itself with the program, so _id and the signals sent to it are the program's
    // own.
    command.insert(command.begin(), "env");
    std::vector<char*> arguments;
    for (auto& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (_files / "out").c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (_files / "err").c_str(), O_WRONLY | O_CREAT, 0600);
    // Actions run in order, so the outputs open before the folder changes and a relative path
    // still resolves.
    posix_spawn_file_actions_addchdir_np(&actions, _files.c_str());
    // A shell starts background jobs with SIGINT ignored, and a child would inherit that.
    std::signal(SIGINT, SIG_DFL);
    const int error = posix_spawnp(&_id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        engine::fail("cannot start {}", command[1]);
}

Process::~Process() {
    // Asked first, so that it can tidy up.
    send(SIGTERM);
    // At most 1000 looks of 10 ms, about ten seconds.
    for (int look = 0; look < 1000 && !status(); ++look)
        usleep(10'000);
    send(SIGKILL);
    reap(0);
}

void Process::send(int signal) const {
    // Once reaped, the id may belong to another process.
    if (!_status)
        kill(_id, signal);
}

std::optional<int> Process::status() {
    reap(WNOHANG);
    return _status;
}

void Process::reap(int options) {
    // With WNOHANG, waitpid answers 0 while the child runs, which leaves the status empty. An end
    // by SIGTERM, 15, gives 143.
    if (int result = 0; !_status && waitpid(_id, &result, options) == _id)
        _status = WIFEXITED(result) ? WEXITSTATUS(result) : 128 + WTERMSIG(result);
}

std::string Process::output() const {
    return engine::readFile(_files / "out");
}

std::string Process::complaints() const {
    return engine::readFile(_files / "err");
}

} // namespace host
