/*
 * Checks that settings outlive a restart, that a value of another type or a damaged file gives the
 * fallback, and that a write either happens whole or leaves the earlier file. Values set in
 * store() reach settings.json only through flush(); restart() has them loaded again, and a
 * separate Store(file) shows what is on disk without disturbing the running one. refusedFlush()
 * makes the system refuse a single flush by the means each platform offers.
 */
#include "engine/io/Store.h"
#include "engine/io/Files.h"
#include "tests/support/EngineTest.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/resource.h>

#include <csignal>
#endif

#include <atomic>
#include <thread>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Settings : EngineTest {
#ifdef _WIN32
    /// As while another program holds the file open, which Windows lets nobody replace.
    [[nodiscard]] bool refusedFlush() const {
        // A share mode of 0 keeps other opens of the file out until CloseHandle, so the flush has
        // to come between the two.
        const HANDLE held = CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        EXPECT_NE(held, INVALID_HANDLE_VALUE);
        const bool flushed = store().flush();
        CloseHandle(held);
        return flushed;
    }
#else
    /// As on a disk that fills up after a few bytes.
    static bool refusedFlush() {
        // Only the soft limit drops to 8 bytes, since an ordinary process could not raise the hard
        // one again. A write beyond it sends SIGXFSZ, which kills the process by default, so the
        // signal is ignored before the limit is set and its handler put back after the limit is
        // lifted; the write then fails with an error. The limit holds for the whole process, so it
        // spans the flush and nothing else.
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit tight{8, usual.rlim_max};
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tight);
        const bool flushed = store().flush();
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, handler);
        return flushed;
    }
#endif

    const fs::path file = dataDir / "settings.json";
};

TEST_F(Settings, WhatWasFlushedOutlivesTheProcessAndIsTheOwnersAlone) {
    store().setBool("music", false);
    store().setFloat("volume", 0.1f);
    store().setFloat("whole", 1);
    store().setInteger("grade", -7);
    store().setString("name", "小火车 \"1\"\n");
    ASSERT_TRUE(store().flush());
    // Set after the flush, so it must be lost: the restart brings back -7.
    store().setInteger("grade", 8);
    restart();

    // The fallback is the opposite of the saved value, so false can only come from the file.
    EXPECT_FALSE(store().getBool("music", true));
    // Compared exactly: the file must keep enough digits to give the same float back, and a whole
    // 1 must still be read as a float.
    EXPECT_EQ(store().getFloat("volume"), 0.1f);
    EXPECT_EQ(store().getFloat("whole"), 1);
    EXPECT_EQ(store().getInteger("grade"), -7);
    EXPECT_EQ(store().getString("name"), "小火车 \"1\"\n");
#ifndef _WIN32
    // Windows keeps a user's files to that user by the folder's rights, which permissions do not show.
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
#endif
}

TEST_F(Settings, AnotherTypeAnswersTheFallbackButDigitsServeAsAnInteger) {
    store().setString("digits", "42");
    store().setString("words", "42nd");
    // Zero, because a conversion would answer false or "0", which the fallbacks true and "none"
    // below tell apart from a refusal to convert.
    store().setInteger("number", 0);

    EXPECT_EQ(store().getInteger("digits", 5), 42);
    EXPECT_EQ(store().getInteger("words", 5), 5);
    EXPECT_EQ(store().getInteger("missing", 5), 5);
    EXPECT_TRUE(store().getBool("number", true));
    EXPECT_EQ(store().getString("number", "none"), "none");
}

TEST_F(Settings, EveryDamagedFileIsSetAsideWhole) {
    // The third is JSON but no object, and the last is well formed but holds more than 1 << 20
    // bytes. The first and the last name a grade of 3, so the answer 1 below shows that nothing is
    // taken from a damaged file.
    const std::vector<std::string> damaged{R"({"grade": 3, "na)", "", "[1, 2]", "\xFF\xFE",
                                           R"({"grade": 3, "notes": ")" + std::string(1 << 20, 'x') + R"("})"};
    for (const auto& text : damaged) {
        writeFile("settings.json", text);
        restart();
        EXPECT_EQ(store().getInteger("grade", 1), 1);
    }

    std::vector<std::string> aside;
    // The folder must hold exactly the five texts, byte for byte, so no file set aside may replace
    // an earlier one.
    for (const auto& entry : fs::directory_iterator(dataDir))
        aside.push_back(readFile(entry));
    EXPECT_THAT(aside, testing::UnorderedElementsAreArray(damaged));
    EXPECT_EQ(timesPrinted("set aside"), 5);
}

TEST_F(Settings, AFailedFlushLeavesTheEarlierFileAndTheNextOneCatchesUp) {
    store().setInteger("grade", 3);
    ASSERT_TRUE(store().flush());
    store().setInteger("grade", 4);

    EXPECT_FALSE(refusedFlush());
    EXPECT_TRUE(printed("cannot save"));
    EXPECT_EQ(Store(file).getInteger("grade"), 3);
    // Only settings.json is left: a failed flush must clear away what it had begun to write.
    EXPECT_EQ(std::distance(fs::directory_iterator(dataDir), {}), 1);

    // Nothing was set since the failure, so the store must still count the change as unsaved for
    // this flush to write it.
    EXPECT_TRUE(store().flush());
    EXPECT_EQ(Store(file).getInteger("grade"), 4);
}

TEST_F(Settings, AFileThatAnotherWriterReplacesIsReadWhole) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows cannot open a file while another program renames over it; there the data folder's lock "
                    "alone keeps a second writer away";
#endif
    // Settings of two sizes take turns, each written beside the file and renamed over it.
    const std::string small = R"({"grade": 1})", large = R"({"grade": 2, "name": ")" + std::string(5000, 'x') + "\"}";
    writeFile("settings.json", small);
    std::atomic<bool> done = false;
    std::jthread writer([&] {
        for (int turn = 0; !done; ++turn) {
            const auto error = replaceFile(file, turn % 2 ? large : small);
#ifdef _WIN32
            // Windows refuses to rename over a file that is being read, and says so.
            ASSERT_TRUE(!error || error == std::error_code(ERROR_ACCESS_DENIED, std::system_category())) << error;
#else
            ASSERT_FALSE(error);
#endif
        }
    });
    // The two files have 12 and over 5000 bytes, so a read that mixed the length of one with the
    // bytes of the other would meet broken JSON. The store would then set the file aside, which
    // the last check looks for.
    for (int read = 0; read < 3000; ++read)
        ASSERT_THAT(Store(file).getInteger("grade"), testing::AnyOf(1, 2)) << "read " << read;
    done = true;
    EXPECT_FALSE(printed("set aside"));
}

} // namespace
} // namespace engine
