/*
 * Checks that writeTableToFile turns a table into a Lua module of a fixed form, that
 * readDataModule gets the same table back, and that a failed write leaves the earlier file alone.
 * Tests mostly go through textOf, which writes to the fixture's one path and returns the bytes on
 * disk. Values that cannot be written raise an error, while trouble with the file comes back in
 * the WriteResult. The last test runs shipped data through the writer and compares two of its
 * tables with each other.
 */
#include "src/Public/Writer.h"

#include "engine/io/Files.h"
#include "tests/support/EngineTest.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/resource.h>

#include <csignal>
#endif

#include <cmath>
#include <set>

namespace brenvale {
namespace {

using Table = DataValue::Table;

struct Writer : EngineTest {
#ifdef _WIN32
    /// As while another program holds the file open, which Windows lets nobody replace.
    [[nodiscard]] WriteResult refusedWrite(const Table& table) const {
        // A share mode of 0 refuses every other opening until CloseHandle. OPEN_EXISTING needs the
        // file to be there, so a write has to come first.
        const HANDLE held = CreateFileW(pathOf(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        EXPECT_NE(held, INVALID_HANDLE_VALUE);
        auto result = writeTableToFile(table, path);
        CloseHandle(held);
        return result;
    }
#else
    /// As on a disk that fills up after a few bytes.
    [[nodiscard]] WriteResult refusedWrite(const Table& table) const {
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit drops to 100 bytes; the hard one stays, so that the usual limit can
        // be set again.
        const rlimit fullDisk{100, usual.rlim_max};
        // Going over the limit raises SIGXFSZ, which would end the process. While it is ignored,
        // the write fails with an error instead.
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &fullDisk);
        auto result = writeTableToFile(table, path);
        // Limit and handler belong to the whole process, so both are put back before the result is
        // looked at.
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, handler);
        return result;
    }
#endif

    std::string textOf(const Table& table) {
        EXPECT_TRUE(writeTableToFile(table, path));
        return readFile(pathOf(path));
    }

    // The name textOf alone would find the member above, hence the qualifier.
    const std::string path = engine::textOf(dataDir / "saved.lua");
};

TEST_F(Writer, KeepsToItsForm) {
    // Keys that are plain Lua names stand bare and others go in brackets. An empty table keeps a
    // blank line between its braces.
    EXPECT_EQ(textOf({{"name", "中 x"}, {2, Table{{true, false}, {"none", Table{}}}}}),
              "\n\n\nlocal M = {\n\tname = \"中 x\",\n\t[2] = {\n\t\t[true] = false,\n\t\tnone = {\n\n\t\t},\n\t},\n}\n"
              "return M");
    EXPECT_EQ(textOf({}), "\n\n\nlocal M = {\n\n}\nreturn M");

    // Numbers carry at most 14 significant digits: 12345678901234 has 14 and stays whole, while
    // 123456789012341 has 15 and loses its last one to the exponent form. Each is tried as key and
    // as value.
    const std::pair<DataValue, const char*> numbers[] = {{0.1 + 0.2, "0.3"},
                                                         {1.0 / 3, "0.33333333333333"},
                                                         {2160.0, "2160"},
                                                         {std::int64_t{12345678901234}, "12345678901234"},
                                                         {std::int64_t{123456789012341}, "1.2345678901234e+14"},
                                                         {1e20, "1e+20"},
                                                         {0.00001, "1e-05"}};
    for (const auto& [number, text] : numbers)
        EXPECT_THAT(textOf({{number, number}}), testing::HasSubstr(fmt::format("\t[{0}] = {0},\n", text)));

    setup.platform = Platform::Windows;
    restart();
    EXPECT_EQ(textOf({}), "\r\n\r\n\r\nlocal M = {\r\n\r\n}\r\nreturn M");
}

TEST_F(Writer, AwkwardTextsAndKeysLoadBack) {
    std::string everyByte;
    // The digit after each byte catches decimal escapes that are too short: \0 followed by 7 would
    // be read back as \07.
    for (int byte = 0; byte < 256; ++byte)
        everyByte += {static_cast<char>(byte), '7'};
    // Besides empty and non-ASCII keys there are "1st", which starts with a digit, and "end", a
    // reserved word; neither may stand bare.
    const Table table{{-1, 0.5}, {"", everyByte}, {"1st", "\\n"}, {"a b", "]]"}, {"end", 1}, {"q\"\n", 2}, {"中", 3}};
    textOf(table);
    files().setSearchPaths({files().writablePath()});
    EXPECT_EQ(readDataModule("saved"), DataValue(table));
}

TEST_F(Writer, EscapesOnlyWhatWouldNotLoadBack) {
    const std::pair<std::string, std::string_view> texts[] = {
        {"tab\tbell\a\x7f", "\"tab\tbell\a\x7f\""},
        {std::string("nul\0", 4), std::string_view("\"nul\0\"", 6)},
        {"q\"b\\", R"("q\"b\\")"},
        {"n\nr\r", R"("n\nr\r")"},
    };
    for (const auto& [text, written] : texts)
        EXPECT_THAT(textOf({{"t", text}}), testing::HasSubstr(fmt::format("\tt = {},\n", written)));
}

TEST_F(Writer, AFailureLeavesTheEarlierFileWhole) {
    const auto earlier = textOf({{"kept", true}});
    // The bad value sits in a nested table, so it is met after writing the outer one has begun.
    EXPECT_ERROR(writeTableToFile({{"x", Table{{1, std::nan("")}}}}, path), "nan");
    EXPECT_ERROR(writeTableToFile({{HUGE_VAL, 1}}, path), "inf");

    // 1000 characters are well over the 100 bytes that refusedWrite allows.
    EXPECT_FALSE(refusedWrite({{"long", std::string(1000, 'x')}}));
    EXPECT_EQ(readFile(pathOf(path)), earlier);

    const std::string nowhere = engine::textOf(dataDir / "none/saved.lua");
    // The folder is not created on the way; the message names the full path.
    EXPECT_EQ(writeTableToFile({}, nowhere).message, "写入失败, 不存在路径 savePath = " + nowhere);
    EXPECT_FALSE(std::filesystem::exists(dataDir / "none"));
}

TEST_F(Writer, TheCoursesPointsMarkEventsOfTheChart) {
    const auto chart = readDataModule("config.qel_sound");
    const auto road = readDataModule("config.qel_road");
    // Only the lengths are compared, so entries may come out in another order than in the shipped
    // file.
    EXPECT_EQ(textOf(chart.asTable()).size(), files().read("config/qel_sound.lua").size());
    EXPECT_EQ(textOf(road.asTable()).size(), files().read("config/qel_road.lua").size());
    EXPECT_EQ(chart.at(1).at("eventSet").at(1).at("desc").asText(), "乐曲起始点");

    std::set<int> marks;
    for (const auto* entry : chart.asList()) {
        for (const auto* event : entry->at("eventSet").asList()) {
            // A mark joins time and event in one number: time 12 and event 3 give 12003. A point's
            // sid must be one of these, so all marks are gathered first.
            marks.insert(entry->at("time").asInt() * 1000 + event->at("eventID").asInt());
            const auto& range = event->at(event->find("apla") ? "apla" : "args");
            EXPECT_TRUE(range.at(1).asInt() < 0 && range.at(2).asInt() > 0);
        }
    }
    const Rect course{{}, {road.at("size").at("width").asInt(), road.at("size").at("height").asInt()}};
    int marking = 0;
    for (const auto& [id, point] : road.at("posInfo").asTable()) {
        EXPECT_TRUE(course.contains({point.at("x").asReal(), point.at("y").asReal()}));
        if (const auto* sid = point.find("sid")) {
            EXPECT_TRUE(marks.contains(sid->asInt()));
            ++marking;
        }
    }
    // Without this the loop would also pass if no point had a sid.
    EXPECT_GT(marking, 200);
}

} // namespace
} // namespace brenvale
