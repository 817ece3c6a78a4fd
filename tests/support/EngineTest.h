#pragma once

#include "engine/Engine.h"
#include "engine/gfx/Window.h"
#include "engine/scene/Director.h"
#include "engine/scene/Input.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <utility>

namespace engine {

/// Sets a variable of the process's environment, where both the C library and SDL read it.
void setVariable(const char* name, const std::string& value);

/// Whether this is a Windows program that Wine runs, which differs from Windows in a few places that tests meet.
[[nodiscard]] bool underWine();

/// Links a file or a folder in another place. Windows lets only some users make links, so there it copies.
void placeLink(const std::filesystem::path& target, const std::filesystem::path& link);

/// Windows lets only some users make links, and its C++ library cannot tell them from what they lead to.
#ifdef _WIN32
inline constexpr bool hasLinks = false;
#else
inline constexpr bool hasLinks = true;
#endif

/// Expects the statement to throw an Error whose message holds the text.
#define EXPECT_ERROR(statement, text)                                                                                  \
    EXPECT_THAT([&] { (void)(statement); }, testing::ThrowsMessage<engine::Error>(testing::HasSubstr(text)))

/// A real engine with an offscreen GL context, a silent sound device, the staged package and a fresh data folder. An
/// error that reaches the frame loop fails the test unless `takeErrors` has taken it.
class EngineTest : public testing::Test {
protected:
    static constexpr Duration frameTime = 10ms;

    EngineTest();
    ~EngineTest() override;

    /// Ends the engine and starts another from `setup`, as a new process would. The data folder stays.
    void restart();
    /// Ends the engine. A rig whose members need one calls nothing afterwards.
    void stop() { _engine.reset(); }

    void frame(Duration elapsed = frameTime) { _engine->step(elapsed); }
    void play(Duration time, Duration step = frameTime);
    /// Runs frames until the condition holds. Game time passes only while no background work is under way, and stops
    /// after `mostGameTime`; half a minute of real time without success fails the test.
    bool waitUntil(const std::function<bool()>& condition, Duration mostGameTime = Duration::max());

    /// The first node of that name in the running scene.
    template <class T = Node>
    [[nodiscard]] static std::shared_ptr<T> node(std::string_view name) {
        return director().runningScene()->get<T>(name);
    }
    static void tap(Vec2 point);
    static void tap(const Node& target) { tap(target.worldBounds().center()); }
    static void tap(std::string_view name) { tap(*node(name)); }
    /// With a frame after each move.
    void drag(Vec2 from, Vec2 to, int moves = 10);

    /// Draws a frame and reads it back.
    Image draw();
    /// Draws a frame and reads one point of the design area.
    Color pixel(Vec2 point);

    /// Writes below the data folder, whose files take the place of the package's, and answers the full path.
    std::string writeFile(const std::string& path, std::string_view bytes);
    /// Copies a folder of tests/fixtures into the data folder's "res/".
    void useFixtures(const std::string& folder);

    /// The console's lines that hold the text.
    [[nodiscard]] int timesPrinted(std::string_view text) const;
    [[nodiscard]] bool printed(std::string_view text) const { return timesPrinted(text) > 0; }
    /// The messages of the errors that the frame loop has caught.
    std::vector<std::string> takeErrors() { return std::exchange(_errors, {}); }

    const std::filesystem::path dataDir;
    engine::Setup setup;
    /// The wall clock, which stands still.
    std::chrono::sys_seconds now{1'527'175'225s};
    std::vector<std::string> console;
    /// The files that were asked to play.
    std::vector<std::string> sounds;

private:
    std::vector<std::string> _errors;
    std::optional<Window> _window;
    std::optional<Engine> _engine;
};

} // namespace engine
