/*
 * Keeps the built objects in the order in which their loading ended, and looks them up by type or
 * by name. A snapshot holds types alone, so going back to one can drop modules but cannot rebuild
 * one.
 */
#include "engine/runtime/Modules.h"

#include <algorithm>

namespace engine {

Modules::~Modules() {
    restore({});
}

std::vector<std::string_view> Modules::names() const {
    std::vector<std::string_view> names;
    for (const auto& entry : _entries)
        names.push_back(entry.name);
    return names;
}

Duration Modules::loadTime(std::string_view name) const {
    const auto entry = std::ranges::find(_entries, name, &Entry::name);
    return entry == _entries.end() ? 0s : entry->loadTime;
}

Modules::Snapshot Modules::snapshot() const {
    Snapshot types;
    for (const auto& entry : _entries)
        types.push_back(entry.type);
    return types;
}

void Modules::restore(const Snapshot& snapshot) {
    const auto isNewer = [&](const Entry& entry) { return std::ranges::count(snapshot, entry.type) == 0; };
    const auto newest = [&] { return std::find_if(_entries.rbegin(), _entries.rend(), isNewer); };
    // The search starts anew after each removal, since a destructor may change the table and leave
    // old iterators invalid.
    for (auto entry = newest(); entry != _entries.rend(); entry = newest()) {
        // It ends only after the table is in order again, since its destructor may use the table.
        const auto object = std::move(entry->object);
        // A reverse iterator's base lies one element further on, hence the std::next.
        _entries.erase(std::next(entry).base());
    }
}

std::shared_ptr<void> Modules::objectOf(TypeId type) const {
    const auto entry = std::ranges::find(_entries, type, &Entry::type);
    return entry == _entries.end() ? nullptr : entry->object;
}

} // namespace engine
