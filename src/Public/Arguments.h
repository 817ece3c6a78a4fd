#pragma once

#include "src/Prelude.h"

namespace brenvale {

/// What `open` hands on to the `openCallback` of a scene or a layout: nothing, or one value of the type that it
/// expects.
class Arguments {
public:
    Arguments() = default;
    template <class T>
    Arguments(T value) : _type(typeId<T>), _value(std::make_shared<const T>(std::move(value))) {}

    [[nodiscard]] bool empty() const { return !_value; }

    /// A value of another type, or none, is an error.
    template <class T>
    [[nodiscard]] const T& as() const {
        if (_type != typeId<T>)
            fail("opened with the wrong arguments");
        return *static_cast<const T*>(_value.get());
    }

private:
    TypeId _type = nullptr;
    std::shared_ptr<const void> _value;
};

} // namespace brenvale
