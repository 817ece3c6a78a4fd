#pragma once

#include <concepts>
#include <functional>

namespace brenvale {

/// A widget's handler: a function of the sender and the event's data, one that needs neither, or a receiver with its
/// method, written `{this, &PopupMsg::buttonSelectHandle}`. The receiver must own the widget.
template <class... Args>
class Callback {
public:
    template <std::invocable<Args...> Function>
    Callback(Function function) : _function(std::move(function)) {}

    template <std::invocable Function>
    Callback(Function function) : _function([function = std::move(function)](Args...) { function(); }) {}

    template <class Receiver, class Method>
    Callback(Receiver* receiver, Method method) : Callback(std::bind_front(method, receiver)) {}

    void operator()(Args... args) const { _function(args...); }

private:
    std::function<void(Args...)> _function;
};

} // namespace brenvale
