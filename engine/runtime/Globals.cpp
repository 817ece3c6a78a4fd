#include "engine/runtime/Globals.h"

#include <utility>

namespace engine {

// What a change displaces ends only after the table is in order again, since its destructor may use the table.

void Globals::assign(GlobalName name, Binding binding) {
    if (_sealed && !_bindings.contains(name.key))
        fail("{} is a new global name, and needs an explicit export", name.text);
    exportName(name, std::move(binding));
}

void Globals::exportName(GlobalName name, Binding binding) {
    std::swap(_bindings[name.key], binding);
}

std::shared_ptr<void> Globals::find(GlobalName name, TypeId type) const {
    const auto entry = _bindings.find(name.key);
    return entry != _bindings.end() && entry->second.type == type ? entry->second.value : nullptr;
}

void Globals::restore(Snapshot snapshot) {
    _bindings.swap(snapshot);
}

} // namespace engine
