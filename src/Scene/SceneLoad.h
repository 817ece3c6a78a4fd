#pragma once

#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "src/Scene/SceneBase.h"

namespace brenvale {

/// What the loading scene is opened with.
struct SceneChange {
    /// Empty at the first change.
    std::string oldSceneName;
    std::string newSceneName;
    Arguments agrs;
};

/// Stands between two scenes. When it has faded in it unloads what only the old scene lists, loads what only the new
/// one lists, an item a frame, and a second later hands back to the scene manager. It holds the switch lock meanwhile.
class SceneLoad : public SceneBase {
public:
    using Paths = std::vector<std::string>;

    /// The runner that the scene shows.
    static constexpr std::string_view figure = "spine/erha1";

    /// Takes a SceneChange, as soon as the fade-in starts.
    void openCallback(const Arguments& arguments) override;
    void closeCallback() override;

    /// The entries of a that b lacks.
    [[nodiscard]] static Paths getComplement(const Paths& a, const Paths& b);
    /// Each entry of a, as often as b holds it.
    [[nodiscard]] static Paths getIntersection(const Paths& a, const Paths& b);

private:
    void ctorCallback() override;
    void initData();
    void initView();
    void initSpine();
    void initEventListener();
    static void addSelfResources();
    static void removeSelfResources();

    void addResources();
    void removeResources();
    void loadNext();
    void loadNextImage();
    std::optional<std::string> takeLast(RESOURCES_TYPE kind);
    void LoadedHandle();

    void setPercent(int percent);
    void setPercentMin(int count);
    void setPercentMax(int count);
    void addPercent(int count = 1);
    void updatePercent();

    SceneChange _change;
    int loadCount = 0;
    int loadMax = 1;
    ResourcesList addResourcesList;
    ResourcesList removeResourcesList;
    Paths precreate;
    ActionHandle _loading;
    std::shared_ptr<LoadingBar> nodeLoadingBar;
    std::shared_ptr<Text> nodeLoadingNum;
};

} // namespace brenvale
