/*
 * Plays the battle scene through its buttons, labels and sounds, with a scripted player that
 * steers the trains home or makes a given number of mistakes. A test starts a battle, on the
 * default levels or on rows handed to useLevels beforehand, lets it run for set spans of time and
 * then compares label texts, the stored grade and the name of the running board. Two suites take
 * parameters: one wins the boards of a grade, the other compares the pixels of the interface with
 * the places of the board's pieces at a given screen size.
 */
#include "src/Scene/SceneBattle/SceneBattle.h"

#include "engine/audio/Audio.h"
#include "src/Data/Map.h"
#include "src/Manager/SceneManager.h"
#include "src/Manager/SoundManager.h"
#include "src/Public/LockingScreen.h"
#include "src/Public/Utils.h"
#include "src/Scene/SceneBattle/Grid/GridEnd.h"
#include "src/Scene/SceneBattle/Train.h"
#include "tests/support/BattleTest.h"
#include "tests/support/Phone.h"

#include <set>

namespace brenvale {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Battle = BattleTest;

int grade() {
    return require<Data::Map>()->getGrade();
}

struct EachGrade : BattleTest, testing::WithParamInterface<int> {};

TEST_P(EachGrade, EveryRowIsWonWithoutAWrongArrival) {
    startBattle();
    for (const auto& row : cfgLevel->at(GetParam())) {
        // The caller of resetGame names a grade, not a board, so the reset is repeated until the
        // wanted map is the running one. The short frame lets a reset take effect before the name
        // is read again.
        while (runningBoard()->getMapConfigName() != row.mapName) {
            scene<SceneBattle>()->resetGame(row.grade);
            frame(1ms);
        }
        // Read before the game, because the label carries the points of earlier boards. With 30
        // banked, 10 trains sent and a row score of 2, the label has to end at 50.
        const int banked = std::stoi(label("AtlasLabel_3"));
        playToTheEnd();
        const int sent = runningBoard()->correctMax();
        EXPECT_TRUE(hasWon()) << row.mapName;
        EXPECT_EQ(label("AtlasLabel_2"), fmt::format("{0}/{0}", sent));
        EXPECT_EQ(std::stoi(label("AtlasLabel_3")), banked + sent * row.score);
        continueWith("Button_21");
    }
    EXPECT_THAT(sounds, testing::Not(Contains("sound/false.mp3")));
}

// Range leaves out its end, so the grades run from 1 to 10.
INSTANTIATE_TEST_SUITE_P(Battle, EachGrade, testing::Range(1, 11));

// A win raises the grade by one until 10, and the board of grade n has n + 1 stations: 2 at grade
// 1, 10 at grade 9. The ninth win leads to grade 10, where a further win keeps the grade and swaps
// the board.
TEST_F(Battle, ClimbsToGradeTenAndThenAlternatesItsTwoBoards) {
    startBattle();
    for (int expected = 1; expected < 10; ++expected) {
        EXPECT_EQ(grade(), expected);
        EXPECT_EQ(std::ssize(allOf<GridEnd>(*runningBoard())), expected + 1);
        playToTheEnd();
        // The music is silent while the result is shown and has to be back once the player
        // continues.
        EXPECT_THAT(music(), IsEmpty());
        EXPECT_EQ(sounds.back(), "sound/pass.mp3");
        continueWith("Button_21");
        EXPECT_THAT(music(), ElementsAre("sound/bg3.mp3"));
    }
    const auto first = runningBoard()->getMapConfigName();
    playToTheEnd();
    continueWith("Button_21");
    EXPECT_EQ(grade(), 10);
    EXPECT_NE(runningBoard()->getMapConfigName(), first);
}

// A share equal to the demanded accuracy passes: 9/10 and 27/30 both meet 0.9, while 8/10 and
// 11/12 fall short of 0.9 and 1. The row with 0.57 checks the printed percentage, since 0.57 * 100
// is slightly below 57 in binary floating point and plain truncation would show 56%. A null needed
// marks a game that is won.
TEST_F(Battle, ThePassShareIsComparedExactly) {
    const struct {
        int runners, mistakes;
        double accuracy;
        const char* needed;
    } games[] = {
        {10, 1, 0.9, nullptr}, {30, 3, 0.9, nullptr}, {10, 2, 0.9, "90%"}, {12, 1, 1, "100%"}, {10, 5, 0.57, "57%"}};
    for (const auto& [runners, mistakes, accuracy, needed] : games) {
        // The game time grows by 3 for each runner to match the gap of 3000, so a time of 30 sends
        // 10 trains.
        useLevels({{.gameTime = 3 * runners, .gap = 3000, .accuracy = accuracy}});
        startBattle();
        playToTheEnd(Player(mistakes));
        const auto share = fmt::format("{}/{}", runners - mistakes, runners);
        SCOPED_TRACE(share);
        EXPECT_EQ(label("AtlasLabel_2"), share);
        EXPECT_EQ(hasWon(), !needed);
        EXPECT_EQ(node<AtlasLabel>("AtlasLabel_2")->font().glyphSize.x, needed ? 24 : 26);
        if (needed) {
            EXPECT_THAT(shownTexts(), testing::IsSupersetOf({share, std::string(needed)}));
        }
    }
}

TEST_F(Battle, RestartAndRetryDropTheBoardsPointsAndKeepTheBank) {
    startBattle();
    playToTheEnd();
    continueWith("Button_21");
    const auto banked = label("AtlasLabel_3");

    // Stops in the middle of the game with two trains home, so that the board has points of its
    // own for the restart to drop.
    for (Player player; runningBoard()->correctCount() < 2; frame(100ms))
        player.steer();
    EXPECT_NE(label("AtlasLabel_3"), banked);
    auto board = runningBoard()->getMapConfigName();
    tap("Button_1");
    continueWith("Button_2221");
    EXPECT_EQ(label("AtlasLabel_3"), banked);
    // exchange returns the old name while it stores the new one, which the check after the retry
    // needs. The other operand doesn't read board, so the order of evaluation doesn't matter.
    EXPECT_NE(std::exchange(board, runningBoard()->getMapConfigName()), runningBoard()->getMapConfigName());

    // Five mistakes lose the board. The retry must keep grade 2 and the bank but bring the grade's
    // other board.
    playToTheEnd(Player(5));
    ASSERT_TRUE(hasLost());
    EXPECT_THAT(sounds, Contains("sound/pass1.mp3"));
    continueWith("Button_22");
    EXPECT_EQ(label("AtlasLabel_3"), banked);
    EXPECT_NE(runningBoard()->getMapConfigName(), board);
    EXPECT_EQ(grade(), 2);
}

// After a loss the game asks whether a video is loaded, at once and then about once a second, ten
// times at most. Ready at the tenth check it is still shown; ready at the eleventh it comes too
// late, and the screen is unlocked without it. Without the services no check is made, even though
// the video would be ready.
TEST_F(Battle, AsAndroidAFailureOffersAVideoThatIsReadyLateOrNever) {
    const auto phone = std::make_shared<Phone>();
    setup.platform = Platform::Android;
    setup.nativeSide = phone;
    // Two rows, because the retry moves to another board of the grade and a single row leaves none
    // to pick.
    useLevels({{.gameTime = 1}, {.mapName = "test2-2", .gameTime = 1}});
    startBattle();

    const struct {
        bool hasServices;
        int readyAtCheck, checks, shown;
    } offers[] = {{true, 1, 1, 1}, {true, 10, 10, 1}, {true, 11, 10, 0}, {false, 1, 0, 0}};
    for (const auto& offer : offers) {
        SCOPED_TRACE(offer.readyAtCheck);
        phone->calls.clear();
        phone->answers = {{"isGoogleApiValid", offer.hasServices}, {"isVideoLoaded", offer.readyAtCheck == 1}};
        playToTheEnd(Player(1));
        // Starts at 2 because the loss itself has already made the first check, with the answer
        // set before the game.
        for (int check = 2; check <= offer.checks; ++check) {
            tap("Button_22");
            ASSERT_TRUE(hasLost()) << "the lock keeps the retry button out of reach";
            // The answer has to be in place before time moves on, since the next check falls
            // within the following second.
            phone->answers["isVideoLoaded"] = check == offer.readyAtCheck;
            play(1s);
        }
        EXPECT_FALSE(lockingScreen->isLock());
        // Three more seconds give a surplus check the time to show up in the exact counts below.
        play(3s);
        EXPECT_EQ(std::ranges::count(phone->calls, "JavaBridge.isVideoLoaded ()Z"), offer.checks);
        EXPECT_EQ(std::ranges::count(phone->calls, "JavaBridge.displayAdMobRewardedVideo (I)V"), offer.shown);
        continueWith("Button_22");
        EXPECT_FALSE(hasLost());
    }
}

TEST_F(Battle, PauseFreezesTheGameAndPanelsKeepTouchesFromWhatIsBelow) {
    useLevels({{.mapName = "test11-1", .gameTime = 6}});
    startBattle();
    // One that lies beside the panels.
    const auto lever = std::ranges::max(allOf<GridSwitch>(*runningBoard()), {}, [](const auto& each) {
        return std::abs(each->worldBounds().center().x - screenCenter().x);
    });
    // Taps a lever, whose picture must stay as it was, and then the sound button, which must still
    // work. It compares with the state found on entry, because the first call leaves the sound
    // switched the other way for the second.
    const auto expectOnlySoundInReach = [&] {
        const auto picture = lever->image();
        tap(*lever);
        EXPECT_EQ(lever->image(), picture);
        const bool wasOn = soundManager->isOpenMusic();
        tap("Button_5");
        EXPECT_NE(soundManager->isOpenMusic(), wasOn);
    };

    // Stops partway through a shake. With the clock upright, a frozen rotation couldn't be told
    // from one that was reset.
    play(130ms);
    const auto train = allOf<Train>(*runningBoard()).front();
    // The tuple holds copies of the values, so it still has the old ones after the pause.
    const auto frozen = std::tuple(train->position(), node("Sprite_2")->rotation());
    EXPECT_NE(node("Sprite_2")->rotation(), 0) << "the alarm clock shakes in the last seconds";
    tap("Button_1");
    play(3s);
    EXPECT_EQ(std::tuple(train->position(), node("Sprite_2")->rotation()), frozen);
    EXPECT_EQ(label("AtlasLabel_1"), "5");
    expectOnlySoundInReach();

    tap("Button_2221_0");
    playToTheEnd();
    EXPECT_EQ(label("AtlasLabel_1"), "0");
    EXPECT_EQ(node("Sprite_2")->rotation(), 0);
    expectOnlySoundInReach();
    // Once the game is over the pause button is out of reach as well, so the tap must not pause
    // the director.
    tap("Button_1");
    EXPECT_FALSE(director().isPaused());
}

// The box opens a new scene while the game is paused. The director must run again afterwards, and
// the second change shows that the scene manager still works normally.
TEST_F(Battle, ABoxThatLeadsAwayFromThePauseChangesTheSceneAndLaterChangesToo) {
    startBattle();
    tap("Button_1");
    utils->messageBox1("errcode-500", [](PopupResult) { sceneManager->open("SceneLogin"); });
    tap("btnSure");
    EXPECT_TRUE(waitForScene("SceneLogin"));
    EXPECT_FALSE(director().isPaused());
    sceneManager->open("SceneMain");
    EXPECT_TRUE(waitForScene("SceneMain"));
}

TEST_F(Battle, TheSoundTogglesSwitchMusicAndEffectsTogether) {
    startBattle();
    tap("Button_5");
    EXPECT_EQ(sounds.back(), "sound/button.mp3");
    EXPECT_THAT(music(), IsEmpty());
    EXPECT_FALSE(soundManager->isOpenEffect());
    EXPECT_EQ(node<Button>("Button_5_0")->image(), frames().at("vesk-tk-sz-sygb.png"));

    // Cleared so that the list covers just the next two taps. Effects are off by then, so neither
    // tap adds a button sound, and the returning music is the single entry.
    sounds.clear();
    tap("Button_1");
    tap("Button_5_0");
    EXPECT_THAT(sounds, ElementsAre("sound/bg3.mp3"));
    EXPECT_EQ(node<Button>("Button_5")->image(), frames().at("vesk-tk-sz-sy.png"));

    soundManager->closeMusic();
    startGame();
    EXPECT_FALSE(soundManager->isOpenEffect()) << "the scene brings the effects into line with the music";
}

// Launches without entering the battle first, so that the music already plays when the scene is
// built. The scene must then leave out its own bg3.
TEST_F(Battle, MusicThatPlaysWhileTheSceneIsBuiltPlaysOn) {
    launchGame();
    soundManager->playMusic(10004);
    waitForScene("SceneBattle");
    EXPECT_THAT(sounds, ElementsAre("sound/bg4.mp3"));
    EXPECT_THAT(music(), ElementsAre("sound/bg4.mp3"));
}

TEST_F(Battle, AGradeWithOneRowPlaysOnlyAsTheFirstBoard) {
    useLevels({{}});
    startBattle();
    scene<SceneBattle>()->test();
    tapText("重置游戏");
    frame();
    EXPECT_THAT(takeErrors(), ElementsAre("难度1只有一个地图，无法随机！"));
}

// setGrade limits the value to 1 to 10, so 0 becomes 1 and 11 becomes 10. startGame stores 12 as
// it is, and the battle must still find a board for it.
TEST_F(Battle, TheGradeStoreClampsOnlyWhenItIsSet) {
    startGame();
    const auto grades = require<Data::Map>();
    for (const auto& [given, stored] : {std::pair{0, 1}, {11, 10}, {7, 7}}) {
        grades->setGrade(given);
        EXPECT_EQ(grade(), stored);
    }
    grades->startGame(12);
    EXPECT_EQ(grade(), 12);
    play(1s);
    continueWith("Button_2");
    EXPECT_THAT(runningBoard()->getMapConfigName(), HasSubstr("test11-"));
}

struct EachScreen : BattleTest, testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(EachScreen, NothingOfTheHudHidesASwitchOrAStation) {
    setup.frameSize = {GetParam().first, GetParam().second};
    startBattle();

    // What the interface paints over a whole round of every spectator's cheer, with the longest figures in its labels.
    std::vector<bool> painted(GetParam().first * GetParam().second);
    // The board and the scene's first child go, so that what differs from the colour at the centre
    // belongs to the interface. The longest figures make the labels as wide as they get.
    runningBoard()->removeFromParent();
    scene()->children().front()->setVisible(false);
    node<AtlasLabel>("AtlasLabel_2")->setText("43/43");
    node<AtlasLabel>("AtlasLabel_3")->setText("99999");
    const Color empty = pixel(screenCenter());
    // Twelve pictures 170 ms apart cover about two seconds. A pixel counts as painted if it
    // differed in at least one of them.
    for (int moment = 0; moment < 12; ++moment, play(170ms)) {
        const Image image = draw();
        for (std::size_t i = 0; i < painted.size(); ++i)
            painted[i] = painted[i] || image.pixels[i] != empty;
    }
    const auto isPainted = [&](const Rect& bounds) {
        // Converts world units to pixels: a frame 1920 wide over a visible width of 1280 gives
        // 1.5. World y runs upwards while image rows run downwards, so at a height of 576 y = 0 is
        // row 575.
        const float density = setup.frameSize.x / visibleSize().x;
        const glm::ivec2 from = bounds.origin * density, to = bounds.end() * density;
        for (int y = from.y; y < to.y; ++y)
            for (int x = from.x; x < to.x; ++x)
                if (painted.at((GetParam().second - 1 - y) * GetParam().first + x))
                    return true;
        return false;
    };
    // Guards against an empty result: if the button didn't count as painted, the checks below
    // would pass without proving anything.
    ASSERT_TRUE(isPainted(node("Button_1")->worldBounds()));

    // Cycles the grades, with 10 going back to 1, and skips boards already seen until 42 different
    // ones are checked. The loop ends at no smaller number, so the figure must match the boards
    // that the levels offer.
    for (std::set<std::string> seen; seen.size() < 42;) {
        scene<SceneBattle>()->resetGame(grade() % 10 + 1);
        frame(1ms);
        const auto board = runningBoard();
        if (!seen.insert(board->getMapConfigName()).second)
            continue;
        for (const auto& piece : allOf<ImageView>(*board)) {
            // Below its cell a station's picture is only padding.
            const Rect bounds = piece->worldBounds();
            const Vec2 corner = bounds.center() - cornerToCenter;
            EXPECT_FALSE(isPainted({corner, bounds.end() - corner})) << board->getMapConfigName();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Battle, EachScreen,
                         testing::Values(std::pair(1280, 576), std::pair(1280, 720), std::pair(1024, 768),
                                         std::pair(1920, 1080)));

} // namespace
} // namespace brenvale
