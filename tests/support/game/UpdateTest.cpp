/*
 * Prepares a game with its update step switched on and its addresses pointing at the test server.
 * Tests publish archives as versions, answer the boxes by their text, and list the files that end
 * up in the data directory.
 */
#include "tests/support/UpdateTest.h"

#include "engine/io/Files.h"

namespace brenvale {

UpdateTest::UpdateTest() {
    options.skipAutoUpdate = false;
    giveAddresses();
}

void UpdateTest::giveAddresses() {
    writeFile("src/Config.lua",
              fmt::format("return {{GAME_VERSION_FILE_PORT = '{0}/version.json', TEST_TEXT_URL = '{0}/text',"
                          "GAME_RESOURCES_SERVER_PORT = '{0}/images/', TEST_FILE_URL = '{0}/xxxx.zip',"
                          "GAME_LOGIN_SERVER_PORT = '{0}'}}",
                          server.url()));
}

// Two archives give version "1.2" with members "1.1" and "1.2", each holding a URL and a size in
// bytes. An empty list gives "1.0" and no members.
void UpdateTest::publish(const std::vector<std::string>& archives) {
    std::string members;
    for (int minor = 1; const auto& archive : archives) {
        const auto path = fmt::format("/p/1.{}.zip", minor);
        server.serve(path, {archive});
        members += fmt::format(R"(, "1.{}": ["{}", {}])", minor++, server.url(path), archive.size());
    }
    server.serve("/version.json", {fmt::format(R"({{"version": "1.{}"{}}})", archives.size(), members)});
}

bool UpdateTest::waitForText(std::string_view words) {
    const auto isShown = testing::Contains(testing::HasSubstr(std::string(words)));
    // The shown texts are read afresh at each check, and one containing the words is enough.
    return waitUntil([&] { return testing::Matches(isShown)(shownTexts()); }, 0s);
}

void UpdateTest::answer(std::string_view words, std::string_view button) {
    // On a timeout this returns from answer() alone, without tapping; the calling test runs on.
    ASSERT_TRUE(waitForText(words)) << words;
    tap(button);
    frame(0s);
}

std::vector<std::string> UpdateTest::dataFiles() const {
    std::vector<std::string> paths;
    // Paths come in the iterator's unspecified order, so compare them without relying on it.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir))
        if (!entry.is_directory() && entry.path() != dataDir / ".started-runs")
            paths.push_back(engine::textOf(entry.path().lexically_relative(dataDir)));
    return paths;
}

} // namespace brenvale
