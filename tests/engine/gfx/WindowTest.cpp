/*
 * Checks the arithmetic that sizes and places the game's first window and, on Windows, how a
 * window answers the messages that end a session. The two tables pass plain numbers to
 * fittedWindowSize and placedWindowCorner, so they need no real screen: sizes and corners are in
 * points, while borders are in pixels and turn into points through pixelsPerPoint. The session
 * tests open a real window and send it the messages from the thread that made it, so a handler has
 * run by the time the send returns.
 */
#include "engine/gfx/Window.h"

#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>

#include <cstdio>
#endif

namespace engine {
namespace {

TEST(FirstWindow, FitsTheUsableAreaWithItsFrameAtTheWantedShape) {
    // A title bar and thin sides, as Windows draws them at 100 %, and the same at 150 %.
    constexpr WindowBorders plain{31, 8, 8, 8}, scaled{45, 11, 11, 11};
    // The limiting side is cut to what the borders leave, and the other side follows from the
    // wanted shape, rounded down. With 728 points of height, 728 - 31 - 8 = 689, and 689 * 1280 /
    // 720 = 1224.9 gives 1224. At 150 % the borders of 45 and 11 pixels take 30 and 8 whole
    // points, which leaves 693 - 38 = 655.
    const struct {
        const char* screen;
        Vec2 wanted;
        Vec2 usable;
        WindowBorders borders;
        float pixelsPerPoint;
        Vec2 fitted;
    } cases[] = {
        {"1920 x 1080 at 100 %, room to spare", {1280, 720}, {1920, 1040}, plain, 1, {1280, 720}},
        {"1920 x 1080 at 150 %, the title bar counted in points", {1280, 720}, {1280, 693}, scaled, 1.5f, {1164, 655}},
        {"1366 x 768 at 100 %", {1280, 720}, {1366, 728}, plain, 1, {1224, 689}},
        {"1280 x 720 without a frame fits exactly", {1280, 720}, {1280, 720}, {}, 1, {1280, 720}},
        {"a narrow screen limits the width", {1280, 720}, {800, 1200}, plain, 1, {784, 441}},
        {"a small frame never grows", {640, 360}, {3840, 2120}, plain, 2, {640, 360}},
        {"a portrait frame keeps its shape", {720, 1280}, {1920, 1040}, plain, 1, {563, 1001}},
        {"a usable area that could not be told", {1280, 720}, {0, 0}, plain, 1, {1280, 720}},
        {"a frame larger than the screen still leaves a window", {1280, 720}, {20, 20}, plain, 1, {1, 1}},
    };
    for (const auto& [screen, wanted, usable, borders, pixelsPerPoint, fitted] : cases)
        EXPECT_EQ(fittedWindowSize(wanted, usable, borders, pixelsPerPoint), fitted) << screen;
}

TEST(FirstWindow, GoesInTheMiddleOfTheUsableAreaOrHangsOffItsBottomAndRightWithTheTitleBarOnTheScreen) {
    constexpr WindowBorders plain{31, 8, 8, 8}, scaled{45, 11, 11, 11};
    // The corner is that of the area inside the frame, so the left and top borders are added to
    // it. Where there is room, a height of 600 is 639 with its frame, and (728 - 639) / 2 + 31 =
    // 75.5 gives 75. Where there is none, that axis starts at the border: -1366 + 8 = -1358.
    const struct {
        const char* screen;
        Vec2 size;
        Rect usable;
        WindowBorders borders;
        float pixelsPerPoint;
        Vec2 corner;
    } cases[] = {
        {"1920 x 1080 at 100 %, room to spare", {1280, 720}, {{0, 0}, {1920, 1040}}, plain, 1, {320, 171}},
        {"1366 x 768 at 100 %, a size larger than the screen", {1600, 900}, {{0, 0}, {1366, 728}}, plain, 1, {8, 31}},
        {"only wider than the screen", {1600, 600}, {{0, 0}, {1366, 728}}, plain, 1, {8, 75}},
        {"a task bar above and a display to the left", {1600, 900}, {{-1366, 40}, {1366, 728}}, plain, 1, {-1358, 71}},
        {"1920 x 1080 at 150 %, the title bar counted in points",
         {1600, 900},
         {{0, 0}, {1280, 693}},
         scaled,
         1.5f,
         {8, 30}},
        {"without a frame, exactly the screen", {1280, 720}, {{0, 0}, {1280, 720}}, {}, 1, {0, 0}},
    };
    for (const auto& [screen, size, usable, borders, pixelsPerPoint, corner] : cases)
        EXPECT_EQ(placedWindowCorner(size, usable, borders, pixelsPerPoint), corner) << screen;
}

#ifdef _WIN32
/// Windows sends these to each window, as it does at a log-off or a shut-down.
struct EndOfSession : testing::Test {
    /// The window of this test alone, though tests run side by side.
    HWND find() {
        const auto shown = FindWindowW(nullptr, title.c_str());
        EXPECT_NE(shown, nullptr);
        return shown;
    }

    // Has to stay above the window, whose initializer reads it. The copy to narrow characters
    // holds because the text is plain ASCII.
    const std::wstring title = L"session " + std::to_wstring(GetCurrentProcessId());
    Window window{std::string(title.begin(), title.end()), {64, 64}, Window::Sizing::AsGiven};
};

TEST_F(EndOfSession, TheAskRunsTheCloseOnceAndASessionThatGoesOnAfterAllComesBack) {
    int closes = 0, returns = 0;
    window.onSessionEnd({.close = [&] { ++closes; }, .goesOn = [&] { ++returns; }});
    const auto shown = find();
    EXPECT_TRUE(SendMessageW(shown, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF)) << "the game lets the session end";
    // A second ask within the same ending must not run the close again; the FALSE below calls that
    // ending off, after which an ask counts anew.
    SendMessageW(shown, WM_QUERYENDSESSION, 0, 0);
    EXPECT_EQ(closes, 1);
    SendMessageW(shown, WM_ENDSESSION, FALSE, 0);
    EXPECT_EQ(returns, 1);
    SendMessageW(shown, WM_QUERYENDSESSION, 0, 0);
    EXPECT_EQ(closes, 2);
}

// On Windows the child starts the test program afresh, so it has a window and a process id of its
// own for find(). Both the exit code and the text on stderr are checked, since an exit alone would
// not show that the close ran.
TEST_F(EndOfSession, TheEndRunsTheCloseBeforeItIsAnsweredAndEndsTheProcess) {
    // A separate process, which the end ends.
    EXPECT_EXIT(
        {
            window.onSessionEnd({.close = [] { std::fputs("closed\n", stderr); }});
            SendMessageW(find(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
        },
        testing::ExitedWithCode(0), "closed");
}
#endif

} // namespace
} // namespace engine
