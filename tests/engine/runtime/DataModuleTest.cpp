/*
 * Writes small Lua files, reads them as data modules and checks the plain values or the errors
 * that result. Reading turns the returned table into values that no longer need Lua, and the
 * accessors then check kind and range when a value is asked for. So a faulty script fails while it
 * is read, but a value of the wrong kind only when it is used.
 */
#include "engine/runtime/DataValue.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

struct DataModules : EngineTest {
    // The dot in the module's name separates folders, while the hyphen belongs to the file name.
    // Every call overwrites the same file, so each read has to see the new text.
    DataValue read(std::string_view text) {
        writeFile("src/Config/sample-1.lua", text);
        return readDataModule("Config.sample-1");
    }
};

TEST_F(DataModules, ComeBackAsPlainValuesInAFixedOrder) {
    // The byte order mark must be skipped. Lua itself turns the escape into a zero byte, which
    // makes the name 3 + 1 + 3 = 7 bytes long.
    const auto value = read("\xEF\xBB\xBFlocal half = 0.5\n"
                            "return { name = '火\\0车', [30] = true, [-2] = half, list = { 7, 8.0 }, absent = nil }");

    const DataValue::Table list{{1, 7}, {2, 8.0}};
    // Numbers come first in rising order, then texts by their bytes. A key set to nil does not
    // exist at all.
    const DataValue::Table expected{{-2, 0.5}, {30, true}, {"list", list}, {"name", std::string("火\0车", 7)}};
    EXPECT_EQ(value, DataValue(expected));
    EXPECT_EQ(value.at("list").asList().at(1)->asInt(), 8);
    EXPECT_EQ(value.find("absent"), nullptr);
}

TEST_F(DataModules, AValueOfTheWrongKindIsAnErrorThatShowsIt) {
    const auto value = read("return { speed = 'fast', half = 0.5, huge = 1 << 40, holes = { 1, nil, 3 } }");

    EXPECT_ERROR(value.at("time"), "\"time\" is missing");
    EXPECT_ERROR(value.at("speed").asReal(), "\"fast\"");
    EXPECT_ERROR(value.at("half").asInt(), "0.5");
    EXPECT_ERROR(value.at("huge").asInt(), "1099511627776");
    // The nil leaves keys 1 and 3. A list needs its keys without a gap, so 3 is the first that
    // does not fit.
    EXPECT_ERROR(value.at("holes").asList(), "key 3");
}

TEST_F(DataModules, AWholeNumberReachesTheEdgesOfItsRangeAndNoFurther) {
    const auto value = read("return { lowest = -2147483648, highest = 2147483647, under = -2147483649, "
                            "over = 2147483648, lowestReal = -2147483648.0 }");
    EXPECT_EQ(value.at("lowest").asInt(), std::numeric_limits<int>::min());
    EXPECT_EQ(value.at("lowestReal").asInt(), std::numeric_limits<int>::min());
    EXPECT_EQ(value.at("highest").asInt(), std::numeric_limits<int>::max());
    // Both numbers are read without complaint and are refused only when asked for as an int.
    EXPECT_ERROR(value.at("under").asInt(), "-2147483649");
    EXPECT_ERROR(value.at("over").asInt(), "2147483648");
}

TEST_F(DataModules, WhatIsMalformedOrHostileIsStoppedWithAnErrorThatNamesTheFile) {
    // The function that returns its own call never deepens the stack, so only the limit on work
    // ends it. The last script makes just 51 tables, but as each holds the previous one twice,
    // copying them out would give 2^50 innermost ones.
    constexpr std::pair<std::string_view, std::string_view> cases[] = {
        {"return { 1, 2,", "line:1"},
        {"", "returns nothing"},
        {"\x1BLuaT", "binary chunk"},
        {"return os.execute('true')", "'os'"},
        {"return ('x'):rep(9)", "index a string"},
        {"return { function() end }", "no data"},
        {"return { [{}] = 1 }", "as a key"},
        {"while true do end", "too long"},
        {"local function f() return f() end f()", "too long"},
        {"local s = 'x' while true do s = s .. s end", "memory"},
        {"local t = {} t.self = t return t", "themselves"},
        {"local t = {} for _ = 1, 50 do t = { t, t } end return t", "memory"},
    };
    for (const auto& [text, reason] : cases) {
        SCOPED_TRACE(text);
        EXPECT_THAT([&] { read(text); }, testing::ThrowsMessage<Error>(testing::AllOf(
                                             testing::StartsWith("Config/sample-1.lua"), testing::HasSubstr(reason))));
    }
    EXPECT_ERROR(readDataModule("Config.nothing"), "Config/nothing.lua");
}

} // namespace
} // namespace engine
