#pragma once

#include "tests/support/BattleTest.h"
#include "tests/support/HttpServer.h"
#include "tests/support/ZipArchive.h"

namespace brenvale {

/// The game, with all of its addresses pointing at a real server on loopback and the update check switched on.
class UpdateTest : public BattleTest {
protected:
    UpdateTest();

    /// Serves the archives as the packages 1.1, 1.2 and so on, with a version file that announces the last.
    void publish(const std::vector<std::string>& archives);
    /// Waits for a text that holds these words.
    bool waitForText(std::string_view words);
    /// Waits for a box with these words and taps one of its buttons, with the frame that delivers the answer.
    void answer(std::string_view words, std::string_view button);
    /// Points the game at the server through a downloaded script, which a repair or a new build removes.
    void giveAddresses();
    /// Every file below the data folder, but the mark that counts the game that runs, which stands while it has
    /// downloaded content.
    [[nodiscard]] std::vector<std::string> dataFiles() const;

    support::HttpServer server;
};

} // namespace brenvale
