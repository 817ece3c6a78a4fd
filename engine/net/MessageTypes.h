#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// The message types of the registered descriptor sets, with messages written as JSON text. This is all that the
/// engine and the Protocol Buffers library know of each other.
class MessageTypes {
public:
    enum class Added { Done, NotADescriptorSet, NameTaken };

    virtual ~MessageTypes() = default;

    /// Adds the types of a compiled descriptor set.
    [[nodiscard]] virtual Added add(std::string_view descriptorSet) = 0;
    [[nodiscard]] virtual bool knows(std::string_view type) = 0;
    /// Of a known type. False, with the reason in `bytes`, when the message does not fit its type.
    [[nodiscard]] virtual bool encode(std::string_view type, const std::string& json, std::string& bytes) = 0;
    /// Of a known type, with the fields named as they are defined and the enumerations as numbers, and fields that
    /// were not sent at their default values. False when the bytes are not of that type.
    [[nodiscard]] virtual bool decode(std::string_view type, std::string_view bytes, std::string& json) = 0;
};

/// The library's one function.
using OpenMessageTypes = void(std::unique_ptr<MessageTypes>& types);

} // namespace engine
