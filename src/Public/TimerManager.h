#pragma once

#include "engine/scene/Handler.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "src/Prelude.h"

#include <map>
#include <variant>

namespace brenvale {

/// Countdowns by id, on one tick a second. A countdown outlives the screens that show it, and goes on below zero until
/// it is left. Its callbacks may call any of the operations here.
class TimerManager : public std::enable_shared_from_this<TimerManager> {
public:
    static constexpr std::string_view moduleName = "Public.TimerManager";

    using Id = std::variant<int, std::string>;

    struct Countdown {
        /// What was left at the previous tick.
        std::chrono::seconds time;
        /// The tick count at which it reaches zero.
        std::chrono::seconds overTime;
        /// Whether the completion is still due.
        bool isCallOver;
    };
    using OnTick = std::function<void(const Countdown&)>;

    /// Changes nothing while the tick runs.
    void start();
    void closeSchedule() { handler.reset(); }
    void restartSchedule() { start(); }

    /// Takes the place of a countdown of that id, and keeps its nodes and, unless given one, its `doFunc`.
    void joinCountTimer(const Id& id, std::chrono::seconds time, OnTick overFunc = {}, OnTick doFunc = {});
    void leaveCountTimer(const Id& id) { countEvent.erase(id); }
    void cleanTimer() { countEvent.clear(); }
    void stopCallBackEverySecond(const Id& id);
    /// The binding ends with the node.
    void bindCountTimeWithIdAndNode(const Id& id, Node& node, OnTick func);
    void stopCountTimeWithIdAndNode(const Id& id, Node& node);
    [[nodiscard]] std::optional<std::chrono::seconds> getCountTimeById(const Id& id) const;

    void checkCountTimes();
    /// Sets the tick count; every countdown runs on as before.
    void setRealTime(std::chrono::seconds time);
    /// Brings every countdown up to date, and completes those that have run out.
    void reviseCountTime();
    /// Counts from that time, and makes the completion due again.
    void reviseCountTimeById(const Id& id, std::chrono::seconds time);

    /// Hooks for a build that follows a server's clock.
    void timerWillEnterForeground() {}
    void getTimeFromServer() {}

private:
    using TickHandler = Handler<void(const Countdown&)>;
    using Bindings = std::map<std::weak_ptr<Node>, TickHandler, std::owner_less<>>;

    struct Record : Countdown {
        TickHandler overFunc;
        TickHandler func;
        std::shared_ptr<Bindings> funcs = std::make_shared<Bindings>();

        void report();
        void completeIfDue();
    };

    [[nodiscard]] Record* find(const Id& id) const;

    std::map<Id, std::shared_ptr<Record>> countEvent;
    std::chrono::seconds runTime{};
    Subscription handler;
};

inline constexpr Global<TimerManager> timer{"Timer"};

} // namespace brenvale
