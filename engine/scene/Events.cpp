/*
 * Holds listeners weakly and calls them in place; the subscription owns the entry, so dropping it
 * ends the listening.
 */
#include "engine/scene/Events.h"

#include "engine/core/Error.h"

#include <string>

namespace engine {

struct Events::Entry {
    std::string name;
    TypeId type;
    std::function<void(const void*)> callback;
};

Subscription Events::subscribe(std::string_view name, TypeId type, std::function<void(const void*)> callback) {
    // Erasing during a delivery would shift the entries under its index.
    if (_deliveries == 0)
        std::erase_if(_entries, [](const auto& entry) { return entry.expired(); });
    auto entry = std::make_shared<Entry>(Entry{std::string(name), type, std::move(callback)});
    _entries.push_back(entry);
    return entry;
}

void Events::deliver(std::string_view name, TypeId type, const void* data) {
    ++_deliveries;
    // The count is fixed first, so a listener added by a callback misses this event.
    for (std::size_t index = 0, count = _entries.size(); index < count; ++index) {
        if (const auto entry = _entries[index].lock(); entry && entry->type == type && entry->name == name)
            guarded([&] { entry->callback(data); });
    }
    --_deliveries;
}

} // namespace engine
