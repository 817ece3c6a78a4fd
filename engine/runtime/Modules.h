#pragma once

#include "engine/core/Time.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

/// Tells types apart without run-time type information.
using TypeId = const void*;
template <class T>
inline constexpr char typeTag = 0;
template <class T>
inline constexpr TypeId typeId = &typeTag<T>;

/// Owns every shared object. A module is a class with a `moduleName`; loading it builds its one object.
class Modules {
    struct Entry {
        TypeId type;
        std::string_view name;
        std::shared_ptr<void> object;
        Duration loadTime;
    };

public:
    using Snapshot = std::vector<TypeId>;

    ~Modules();

    /// Builds the object at the first call, from that call's arguments. If its constructor throws, nothing is kept.
    template <class Module, class... Args>
    std::shared_ptr<Module> load(Args&&... args) {
        if (auto object = find<Module>())
            return object;
        const auto start = std::chrono::steady_clock::now();
        auto object = std::make_shared<Module>(std::forward<Args>(args)...);
        _entries.push_back({typeId<Module>, Module::moduleName, object, std::chrono::steady_clock::now() - start});
        return object;
    }

    /// Null unless the module is loaded.
    template <class Module>
    [[nodiscard]] std::shared_ptr<Module> find() const {
        return std::static_pointer_cast<Module>(objectOf(typeId<Module>));
    }

    /// In the order in which their loading ended.
    [[nodiscard]] std::vector<std::string_view> names() const;
    /// How long building a module's object took, the modules that it loaded included; zero for one not loaded.
    [[nodiscard]] Duration loadTime(std::string_view name) const;

    [[nodiscard]] Snapshot snapshot() const;
    /// Drops every module that the snapshot lacks, the newest first.
    void restore(const Snapshot& snapshot);

private:
    [[nodiscard]] std::shared_ptr<void> objectOf(TypeId type) const;

    std::vector<Entry> _entries;
};

[[nodiscard]] Modules& modules();

/// A module's object, loaded if need be. Since the result shares it, `require<T>()->call()` survives a soft restart
/// that happens inside the call.
template <class Module, class... Args>
std::shared_ptr<Module> require(Args&&... args) {
    return modules().load<Module>(std::forward<Args>(args)...);
}

} // namespace engine
