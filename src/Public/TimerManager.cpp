/*
 * Runs countdowns against a shared tick count, runTime, which one scheduler subscription raises
 * each second. A record stores the tick at which it ends, and the time left is worked out from
 * that. On a tick, checkCountTimes() reports to the callbacks, completes what is due and only then
 * refreshes the time left.
 */
#include "src/Public/TimerManager.h"

#include "src/Public/Walk.h"

#include <utility>

namespace brenvale {

void TimerManager::start() {
    if (handler)
        return;
    handler = scheduler().every(1s, [this] {
        // Keeps the manager alive through the tick, even if a callback drops the last other
        // reference to it.
        const auto survivesARestart = shared_from_this();
        ++runTime;
        checkCountTimes();
    });
}

void TimerManager::joinCountTimer(const Id& id, std::chrono::seconds time, OnTick overFunc, OnTick doFunc) {
    const auto* replaced = find(id);
    // The copy shares the old record's `funcs` map through its pointer, which is how bound nodes
    // carry over. Only the Countdown part is then overwritten: 30 s joined at tick 100 ends at
    // 130.
    auto record = std::make_shared<Record>(replaced ? *replaced : Record{});
    static_cast<Countdown&>(*record) = {.time = time, .overTime = runTime + time, .isCallOver = overFunc != nullptr};
    record->overFunc.set(std::move(overFunc));
    if (doFunc)
        record->func.set(std::move(doFunc));
    countEvent[id] = std::move(record);
}

void TimerManager::stopCallBackEverySecond(const Id& id) {
    if (auto* record = find(id))
        record->func = {};
}

void TimerManager::bindCountTimeWithIdAndNode(const Id& id, Node& node, OnTick func) {
    const auto* record = find(id);
    if (!record)
        return print("error : Id is nil");
    (*record->funcs)[node.weak_from_this()].set(std::move(func));
}

void TimerManager::stopCountTimeWithIdAndNode(const Id& id, Node& node) {
    if (const auto* record = find(id))
        record->funcs->erase(node.weak_from_this());
}

std::optional<std::chrono::seconds> TimerManager::getCountTimeById(const Id& id) const {
    if (const auto* record = find(id))
        return record->time;
    return std::nullopt;
}

// Callbacks see the time before this tick's refresh. A countdown of 3 s reports 3, 2, 1 and 0, and
// completes on the fourth tick, right after reporting 0.
void TimerManager::checkCountTimes() {
    walk(countEvent, [this](const Id&, const std::shared_ptr<Record>& record) {
        record->report();
        record->completeIfDue();
        record->time = record->overTime - runTime;
    });
}

void TimerManager::setRealTime(std::chrono::seconds time) {
    // Shifts each end by the same amount as the clock: going from 100 to 500 moves an end of 130
    // to 530, so 30 s still remain.
    for (const auto& [id, record] : countEvent)
        record->overTime += time - runTime;
    runTime = time;
}

void TimerManager::reviseCountTime() {
    walk(countEvent, [this](const Id&, const std::shared_ptr<Record>& record) {
        // Refreshed before the completion check, unlike on a tick, so an overdue countdown
        // completes at once.
        record->time = std::max(record->overTime - runTime, 0s);
        record->completeIfDue();
    });
}

void TimerManager::reviseCountTimeById(const Id& id, std::chrono::seconds time) {
    if (Countdown* countdown = find(id))
        *countdown = {.time = time, .overTime = runTime + time, .isCallOver = true};
}

TimerManager::Record* TimerManager::find(const Id& id) const {
    const auto entry = countEvent.find(id);
    return entry == countEvent.end() ? nullptr : entry->second.get();
}

void TimerManager::Record::report() {
    func(*this);
    walk(*funcs, [this](const std::weak_ptr<Node>& node, const TickHandler& callback) {
        if (const auto held = node.lock())
            callback(*this);
        else
            funcs->erase(node);
    });
}

void TimerManager::Record::completeIfDue() {
    // The flag is cleared before the call, so that a callback which revises its own countdown can
    // make the completion due again.
    if (time <= 0s && std::exchange(isCallOver, false))
        overFunc(*this);
}

} // namespace brenvale
