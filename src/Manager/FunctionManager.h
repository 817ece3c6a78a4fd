#pragma once

#include "engine/scene/Events.h"
#include "src/Prelude.h"

#include <map>
#include <optional>

namespace brenvale {

/// A feature's screen model, which shows a badge while something waits there.
struct FeatureBadge {
    virtual ~FeatureBadge() = default;
    virtual void updateTipBubble() = 0;
};

/// What the server connection calls when it has news of the player.
struct PlayerNotices {
    std::function<void(int featureId)> notifyFunctionTypeOpen;
};

// For a build with these features to publish; this one does not.
inline constexpr Global<FeatureBadge> arenaBadge{"model.pvpfight.pvp_fight"};
inline constexpr Global<FeatureBadge> dojoBadge{"model.daochang"};
inline constexpr Global<PlayerNotices> net_player{"net_player"};

/// Carries the ids of the features that have just opened.
inline constexpr EventName<std::vector<int>> EVENT_FUNCTION_OPEN_UPDATE{"EVENT_FUNCTION_OPEN_UPDATE"};

/// Knows which features the player has unlocked. A build whose layouts name a feature loads it, once `net_player` is
/// there, and publishes it for the layout manager's gate.
class FunctionManager {
public:
    static constexpr std::string_view moduleName = "Manager.FunctionManager";

    FunctionManager();

    /// Opens the features, tells the listeners, and refreshes the badge of every feature that has a flag.
    void setData(const std::vector<int>& features = {});
    /// Only stores the flags.
    void setDataFlag(const std::map<int, bool>& flags = {});

    /// The feature's flag. One without a flag is closed too.
    [[nodiscard]] std::optional<bool> isOpen(int cid) const;
    [[nodiscard]] static int getOpenLevel(int cid);

private:
    void init();
    void initTipHandlers();

    std::map<int, bool> data;
    std::map<int, std::function<void()>> tipHandlers;
};

inline constexpr Global<FunctionManager> functionManager{"FunctionManager"};

} // namespace brenvale
