#pragma once

#include "engine/runtime/Modules.h"
#include "engine/scene/Scheduler.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

struct NoData {};

/// The name of a custom event, with the type of what it carries.
template <class Data = NoData>
struct EventName {
    std::string_view text;
};

/// Delivers custom events at once, to the listeners of the same name and type in the order of their registration.
class Events {
public:
    template <class Data, class Callback>
    [[nodiscard]] Subscription listen(EventName<Data> name, Callback callback) {
        return subscribe(name.text, typeId<Data>, [callback = std::move(callback)](const void* data) {
            callback(*static_cast<const Data*>(data));
        });
    }

    template <class Data>
    void dispatch(EventName<Data> name, const Data& data = {}) {
        deliver(name.text, typeId<Data>, &data);
    }

private:
    struct Entry;

    Subscription subscribe(std::string_view name, TypeId type, std::function<void(const void*)> callback);
    void deliver(std::string_view name, TypeId type, const void* data);

    std::vector<std::weak_ptr<Entry>> _entries;
    int _deliveries = 0;
};

[[nodiscard]] Events& events();

} // namespace engine
