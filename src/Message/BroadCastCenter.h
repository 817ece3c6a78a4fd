#pragma once

#include "src/Public/Arguments.h"

#include <map>
#include <variant>

namespace brenvale {

/// The message centre: one callback for each message and target, called at once when the message is sent. A callback
/// may register and cancel; a target that is new to the message hears it from the next send. A registration ends with
/// its target.
class BroadCastCenter {
public:
    static constexpr std::string_view moduleName = "Message.MessageInit";

    using Message = std::variant<int, std::string>;
    using Target = std::weak_ptr<const void>;

    /// Replaces the target's earlier callback; without one, only removes that.
    template <class T>
    void interest(const Message& message, const std::shared_ptr<T>& target,
                  std::type_identity_t<std::function<void(T&, const Arguments&)>> callback = {}) {
        if (!target)
            fail("an interest needs a target");
        if (!callback)
            return cancle(message, target);
        handlers[message][target] = std::make_shared<Receive>(std::bind_front(std::move(callback), std::ref(*target)));
    }

    void cancle(const Message& message, const Target& target);
    void cancleAllEventById(const Message& message);
    void cancelAll(const Target& target);

    void send(const Message& message, const Arguments& arguments = {});
    /// Nothing ever waits: `send` delivers at once.
    void loopMsg() {}

private:
    /// A callback that is bound to its target.
    using Receive = std::function<void(const Arguments&)>;
    using Registrations = std::map<Target, std::shared_ptr<Receive>, std::owner_less<>>;

    static void onMsg(const Target& target, const Receive& callback, const Arguments& arguments);

    /// A message's entry is emptied but never erased, since a send may be walking it.
    std::map<Message, Registrations> handlers;
};

inline constexpr Global<BroadCastCenter> broadCastCenter{"BroadCastCenter"};

} // namespace brenvale
