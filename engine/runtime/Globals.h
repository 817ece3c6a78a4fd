#pragma once

#include "engine/core/Error.h"
#include "engine/runtime/Modules.h"

#include <concepts>
#include <cstdint>
#include <unordered_map>

namespace engine {

/// A published name, hashed when the program is compiled.
struct GlobalName {
    consteval GlobalName(const char* name) : text(name) {
        for (const char letter : text)
            key = (key ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
    }

    std::string_view text;
    std::uint64_t key = 0xcbf29ce484222325;
};

/// The table of published names. Once it is sealed, only an explicit export adds a name.
class Globals {
public:
    struct Binding {
        TypeId type;
        std::shared_ptr<void> value;
    };
    using Snapshot = std::unordered_map<std::uint64_t, Binding>;

    void seal() { _sealed = true; }
    void unseal() { _sealed = false; }

    /// A new name in a sealed table is an Error.
    void assign(GlobalName name, Binding binding);
    void exportName(GlobalName name, Binding binding);
    /// Null when the name is not published, or holds another type.
    [[nodiscard]] std::shared_ptr<void> find(GlobalName name, TypeId type) const;

    [[nodiscard]] Snapshot snapshot() const { return _bindings; }
    void restore(Snapshot snapshot);

private:
    Snapshot _bindings;
    bool _sealed = false;
};

[[nodiscard]] Globals& globals();

/// The typed handle of a published name, declared once as a constant:
///
///     inline constexpr Global<SoundManager> soundManager{"SoundManager"};
///     soundManager->playEffect(30002);
///
/// The arrow keeps the object alive until the call returns, even if the call restarts the game.
template <class T>
class Global {
public:
    consteval explicit Global(const char* name) : _name(name) {}

    void assign(std::shared_ptr<T> object) const { globals().assign(_name, {typeId<T>, std::move(object)}); }
    void assign(std::same_as<T> auto value) const { assign(std::make_shared<T>(std::move(value))); }
    /// The explicit export, which passes the seal.
    void publish(std::shared_ptr<T> object) const { globals().exportName(_name, {typeId<T>, std::move(object)}); }
    void publish(std::same_as<T> auto value) const { publish(std::make_shared<T>(std::move(value))); }

    [[nodiscard]] std::string_view name() const { return _name.text; }
    /// Null while the name is not published.
    [[nodiscard]] std::shared_ptr<T> find() const {
        return std::static_pointer_cast<T>(globals().find(_name, typeId<T>));
    }

    /// A name that is not published is an Error.
    std::shared_ptr<T> operator->() const {
        auto object = find();
        if (!object)
            fail("{} is not published", _name.text);
        return object;
    }
    T& operator*() const { return *operator->(); }

private:
    GlobalName _name;
};

} // namespace engine
