/*
 * Keeps callbacks by message and then by target, and calls them directly from `send`. Targets are
 * held weakly, so registering keeps nobody alive.
 */
#include "src/Message/BroadCastCenter.h"

#include "src/Public/Walk.h"

namespace brenvale {

// Targets compare by ownership, so one that has already expired is still found and erased.
void BroadCastCenter::cancle(const Message& message, const Target& target) {
    if (const auto entry = handlers.find(message); entry != handlers.end())
        entry->second.erase(target);
}

void BroadCastCenter::cancleAllEventById(const Message& message) {
    if (const auto entry = handlers.find(message); entry != handlers.end())
        entry->second.clear();
}

void BroadCastCenter::cancelAll(const Target& target) {
    for (auto& [message, registrations] : handlers)
        registrations.erase(target);
}

void BroadCastCenter::send(const Message& message, const Arguments& arguments) {
    const auto entry = handlers.find(message);
    if (entry == handlers.end())
        return;
    auto& registrations = entry->second;
    std::erase_if(registrations, [](const auto& registration) { return registration.first.expired(); });
    walk(registrations, [&](const Target& target, const auto& callback) { onMsg(target, *callback, arguments); });
}

// The callback holds only a bare reference to its target. The lock keeps the target alive during
// the call and skips one that died earlier in the walk.
void BroadCastCenter::onMsg(const Target& target, const Receive& callback, const Arguments& arguments) {
    if (const auto held = target.lock())
        callback(arguments);
}

} // namespace brenvale
