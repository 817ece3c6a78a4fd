/*
 * Checks the tables that a start publishes as globals, then what a start does with modules that
 * the test has written over them. Modules are read during the start, so each change is written
 * first and followed by another launchGame.
 */
#include "src/Config/RequireConfig.h"

#include "src/Config.h"
#include "src/Scene/SceneBattle/MapConfig.h"
#include "tests/support/GameTest.h"

namespace brenvale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Tables = GameTest;

TEST_F(Tables, HoldTheirRowsTextsAndBlankCells) {
    launchGame();
    EXPECT_EQ(std::tuple(cfgTip->size(), cfgSound->size(), cfgErrorcode->size(), cfgTest->size()),
              std::tuple(30u, 10u, 18u, 9u));
    EXPECT_EQ(getLanguageById(cfgErrorcode->at(500).msg), "服务器内部错误");
    EXPECT_EQ(cfgErrorcode->at(4002).msg, 18);
    EXPECT_EQ(getLanguageById(cfgTip->at(100029).language), "复活次数下次恢复时间：{%s}");
    EXPECT_EQ(cfgTip->at(100000).language, 69);
    // The || makes the check fail if either id has a text, so both must come back empty.
    EXPECT_FALSE(getLanguageById(0) || getLanguageById(99));

    EXPECT_EQ(cfgTest->at(1).testString, "描述2\n描述2\n描述2\n");
    // Blank cells of these columns must read as absent, not as 0, false or an empty text. The
    // blank testFloat checked next is different: it compares equal to 0.
    EXPECT_FALSE(cfgTest->at(2).testInt || cfgTest->at(2).testBool || cfgTest->at(3).testString ||
                 cfgTest->at(5).textLanguage);
    EXPECT_EQ(cfgTest->at(3).testFloat, 0);
    EXPECT_EQ(cfgTest->at(3).testInt, 2'000'000'000);
    EXPECT_EQ(cfgTest->at(6).textLanguage, 66);

    std::vector<std::size_t> rowsByGrade;
    for (const auto& [grade, rows] : *cfgLevel)
        rowsByGrade.push_back(rows.size());
    // One count for each grade, in the order of the map: ten grades with 42 rows in all.
    EXPECT_THAT(rowsByGrade, ElementsAre(4, 5, 5, 5, 5, 5, 3, 4, 4, 2));
    EXPECT_FALSE(cfgLevelById.find()) << "the grouping takes the place of the table by id";

    EXPECT_ERROR(cfgTip->at(100030), "配置表tip.xlsx不存在id = 100030 !");
    EXPECT_ERROR(cfgErrorcode->at(0), "配置表errorCode.xlsx不存在id = 0 !");
    EXPECT_ERROR(ConfigTable<LevelRow>("level").at(42), "配置表level.xlsx不存在id = 42 !");
    EXPECT_EQ(readDataModule("Config.Version").asText(), "mosk_v1.0.6.0510");
}

TEST_F(Tables, AMalformedOneStopsTheStartWithItsName) {
    // The cases are a missing path, a row whose id differs from its key, a module that is no
    // table, a text that is a number, and a level whose createTime has the greater number first.
    const std::pair<std::string, std::string> modules[] = {
        {"sound", "return {[1] = {id = 1}}"},
        {"sound", "return {[1] = {id = 2, path = 'x'}}"},
        {"tip", "return 5"},
        {"language", "return {'a', 2}"},
        {"level", "return {[0] = {id = 0, grade = 1, gameTime = 1, createTime = {2, 1}, accuracy = 1, mapName = '',"
                  "desc = 1, score = 1}}"},
    };
    for (const auto& [sheet, text] : modules) {
        // The start after a failed one drops the downloaded content, and with it the module of the case before.
        launchGame();
        writeFile("src/Config/" + sheet + ".lua", text);
        launchGame();
        // ElementsAre with one matcher also demands that the start stops at this error and reports
        // no second one.
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Config." + sheet + " is malformed")));
    }
}

TEST_F(Tables, TheServerAddressesAreDataThatContentMayReplace) {
    launchGame();
    EXPECT_EQ(*GAME_VERSION_FILE_PORT, "http://127.0.0.1:8000/brenvale/version.json");
    writeFile("src/Config.lua", "return {GAME_LOGIN_SERVER_PORT = 'http://localhost:1'}");
    launchGame();
    EXPECT_EQ(*GAME_LOGIN_SERVER_PORT, "http://localhost:1");
    // The written module replaces the packaged one as a whole and the two are not merged: it has
    // one key, so the address that the first start had is now absent.
    EXPECT_FALSE(GAME_VERSION_FILE_PORT.find());
}

} // namespace
} // namespace brenvale
