/*
 * Keeps a map from feature id to open flag, which the layout gate reads through `isOpen`. News
 * from `net_player` reaches `setData` through the handler that the constructor installs. `setData`
 * stores the flags first, then dispatches the event and runs the badge handlers, so listeners and
 * badges already see the new state.
 */
#include "src/Manager/FunctionManager.h"

#include "src/Config/RequireConfig.h"

namespace brenvale {

namespace {

constexpr int arena = 900023;
constexpr int dojo = 900013;

} // namespace

FunctionManager::FunctionManager() {
    // Looks the manager up at each call instead of capturing `this`, so the handler holds no
    // pointer to this instance.
    net_player->notifyFunctionTypeOpen = [](int featureId) { require<FunctionManager>()->setData({featureId}); };
    init();
}

void FunctionManager::init() {
    data.clear();
    initTipHandlers();
}

void FunctionManager::initTipHandlers() {
    tipHandlers = {{arena, [] { arenaBadge->updateTipBubble(); }}, {dojo, [] { dojoBadge->updateTipBubble(); }}};
}

void FunctionManager::setData(const std::vector<int>& features) {
    for (const int feature : features)
        data[feature] = true;
    events().dispatch(EVENT_FUNCTION_OPEN_UPDATE, features);
    for (const auto& [feature, refresh] : tipHandlers)
        if (data.contains(feature))
            refresh();
}

void FunctionManager::setDataFlag(const std::map<int, bool>& flags) {
    for (const auto& [feature, flag] : flags)
        data[feature] = flag;
}

std::optional<bool> FunctionManager::isOpen(int cid) const {
    if (const auto entry = data.find(cid); entry != data.end())
        return entry->second;
    return std::nullopt;
}

int FunctionManager::getOpenLevel(int cid) {
    return cfgFunctionType->at(cid).needLv;
}

} // namespace brenvale
