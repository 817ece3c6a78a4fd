/*
 * Adds rows to the shipped sound, language and tip tables, writes them to the data directory, and
 * only then starts the game, so the files exist before any game code runs.
 */
#include "tests/support/SuppliedGameTest.h"

#include "engine/io/Files.h"
#include "src/Public/Writer.h"

namespace brenvale {

using Table = DataValue::Table;

SuppliedGameTest::SuppliedGameTest() {
    useFixtures("supplies");

    auto effects = shipped("sound");
    effects.push_back({32, Table{{"id", 32}, {"path", "sound/pass.mp3"}}});
    supply("sound", effects);

    const std::pair<int, const char*> missingTips[] = {
        {10130, "%dd %dh %dm"}, {10131, "%dh %dm %ds"}, {10485, "%dm %ds"}, {10486, "%ds"},   {10881, "%d时%d分"},
        {10417, "arena "},      {10418, "class "},      {10421, "guild "},  {10906, "gain "}, {10907, "loss "}};
    auto texts = shipped("language");
    auto tips = shipped("tip");
    for (const auto& [id, text] : missingTips) {
        // Taken before the push, so it is the new text's own key: after 40 rows the first text
        // gets 41, and its tip row refers to 41.
        const auto number = std::ssize(texts) + 1;
        texts.push_back({number, text});
        tips.push_back({id, Table{{"id", id}, {"language", number}, {"tipType", 1}}});
    }
    supply("language", texts);
    supply("tip", tips);

    startGame();
    play(1s);
}

Table SuppliedGameTest::shipped(const std::string& sheet) {
    return readDataModule("src.Config." + sheet).asTable();
}

void SuppliedGameTest::supply(const std::string& sheet, const Table& rows) {
    // A failed write marks the test as failed but does not stop the constructor.
    EXPECT_TRUE(writeTableToFile(rows, engine::textOf(dataDir / "res/Config" / (sheet + ".lua"))));
}

} // namespace brenvale
