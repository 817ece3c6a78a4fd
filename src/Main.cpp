/*
 * Starts the game, follows it into the background and back, and deals with its errors. launch
 * prepares what has to outlast a restart, takes snapshots of the modules and the global names, and
 * then calls main, which loads the rest and opens the battle. restoreSnapshots takes both
 * registries back to that point, so whatever main added is gone and can be loaded afresh.
 */
#include "src/Main.h"

#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "src/Config.h"
#include "src/Data/Map.h"
#include "src/Data/ServerTime.h"
#include "src/Manager/SceneManager.h"
#include "src/Public/Log.h"
#include "src/Public/Update.h"
#include "src/Scene/Figures.h"
#include "src/Scene/Overlay.h"
#include "src/Scene/SceneLoad.h"
#include "src/Sdk/Sdk.h"
#include "src/Wiring.h"

namespace brenvale {

namespace {

constexpr Color meadow{207, 227, 160};

/// Applies the build settings to the engine, and seals the published names.
struct Framework {
    static constexpr std::string_view moduleName = "Framework";

    // Runs when main requires the module, so the sealing takes place in main and not in launch.
    Framework() {
        director().fitToWidth(CC_DESIGN_RESOLUTION.width);
        director().setBackdrop(meadow);
        if (DEBUG > 1)
            print(fmt::format("design resolution {}x{}", visibleSize().x, visibleSize().y));
        if (CC_DISABLE_GLOBAL)
            globals().seal();
    }
};

} // namespace

void launch(BuildOptions options) {
    const auto& writable = files().writablePath();
    // The writable folders stand before the packaged ones, so that a file in them is found first.
    SAVE_SEARCH_PATHS.assign(
        std::vector<std::string>{writable, writable + "src/", writable + "res/", "", "src/", "res/"});
    files().setSearchPaths(*SAVE_SEARCH_PATHS);

    require<Log>();
    Update::recoverEarlierRun();
    // Like the log and the build options, it is loaded before the snapshots, so a restore keeps it
    // along with the time difference it has learnt.
    require<Data::ServerTime>();
    require<BuildOptions>(std::move(options));
    // The error handler calls deb without a test, so an empty function stands in where none is
    // set.
    if (!deb.find())
        deb.assign(std::function<void()>([] {}));
    setErrorHandler(__G__TRACKBACK__);

    // The modules' snapshot is assigned first, so the globals' snapshot includes its name. The
    // globals' snapshot cannot include its own, which is why restoreSnapshots adds it.
    DEFINITION_MODEL.assign(modules().snapshot());
    DEFINITION_GLOBAL.assign(globals().snapshot());
    guarded([] { main(); });
}

void restoreSnapshots() {
    // A snapshot that held itself would never be freed, so its own name is put back by hand.
    const auto names = DEFINITION_GLOBAL.find();
    // The restore drops the name DEFINITION_GLOBAL, and the local handle keeps the snapshot alive
    // meanwhile.
    globals().restore(*names);
    // Framework may have sealed the names, and the next line has to publish one.
    globals().unseal();
    DEFINITION_GLOBAL.assign(names);
    modules().restore(*DEFINITION_MODEL);
}

void main(bool /*isUpdate*/) {
    // Goes back to the saved list, whatever an earlier run has made of the search paths.
    files().setSearchPaths(*SAVE_SEARCH_PATHS);
    Update::markStart();
    require<Config>();
    require<StaticConfig>();
    require<Framework>();
    director().setDisplayStats(CC_SHOW_FPS);
    require<Update::Folders>();
    Update::resetUpdateFile();
    // The first scene's runner is decoded on a worker while the modules are wired.
    prefetchFigure(SceneLoad::figure);
    require<Wiring>();

    rng().seed(wallClock().time_since_epoch().count());
    sdk->google.enableAdTestDevice(false);
    sdk->google.perloadAdMobRewardedVideo();
    // Comes last, because it opens the battle scene, which needs the modules wired.
    require<Data::Map>()->startGame(1);
}

void applicationDidEnterBackground() {
    print("进入后台");
    // The system may end an app in the background without a further call, so the run is marked as
    // closed already here, and marked as resumed on return.
    Update::markRunClosed();
}

void applicationWillEnterForeground() {
    print("从后台切换回来了");
    Update::markRunResumed();
}

void applicationWillTerminate() {
    Update::markRunClosed();
}

std::string __G__TRACKBACK__(const Error& error) {
    const auto text = fmt::format("{}\nstack traceback:\n{}", error.what(), error.stackTrace());
    log("%s", text);
    // Looks the manager up instead of using it directly, since an error can come before it exists.
    const auto scenes = sceneManager.find();
    const bool failedToStart = !scenes || !scenes->hasOpenedAScene();
    // Any error after the first scene counts the run among those that went wrong.
    if (failedToStart)
        Update::markFailedStart(error);
    else if (const auto file = Update::markBrokenContent(error))
        log("the downloaded file %s is broken, so the next start removes the downloaded content", *file);
    // This is the error handler itself, so a failure to show the error is printed and goes no
    // further.
    try {
        (*deb)();
        if (platform() != Platform::Windows)
            showOverlay(text, {26, 226, 222})->setZ(99999999);
    } catch (const std::exception& failure) {
        print("the error could not be shown:", failure.what());
    }
    if (failedToStart) {
        const std::string_view message = error.what();
        // Passes on the first line only: "a\nb" gives "a". Without a line break, find returns npos
        // and substr takes the whole message.
        nativeSide().failedToStart(std::string(message.substr(0, message.find('\n'))), require<Log>()->writtenFile(),
                                   Update::holdsDownloadedContent());
    }
    return text;
}

} // namespace brenvale
