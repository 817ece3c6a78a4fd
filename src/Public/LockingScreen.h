#pragma once

#include "engine/scene/Node.h"
#include "src/Prelude.h"

namespace brenvale {

/// Counted input lock. Touches are swallowed from the first lock(); the veil and its spinner show only when the wait
/// outlasts a second.
class LockingScreen {
public:
    static constexpr std::string_view moduleName = "Public.LockingScreen";

    LockingScreen();

    void lock();
    void unLock();
    /// Drops every lock at once; a scene change starts with this.
    void remove();
    [[nodiscard]] bool isLock() const { return _count != 0; }

private:
    void createBackground();
    void createAnimation();

    int _count = 0;
    std::shared_ptr<Node> _mask = make<Node>();
    std::shared_ptr<Node> _spinner;
    ActionHandle _spin;
};

inline constexpr Global<LockingScreen> lockingScreen{"LockingScreen"};

} // namespace brenvale
