/*
 * Converts between JSON messages and Protocol Buffers bytes through a library function looked up
 * by name. Types have to be registered before use, since encoding and decoding both check the type
 * before they hand on the message. JSON crosses to the library as text, dumped on the way in and
 * parsed on the way out.
 */
#include "engine/net/Protobuf.h"

#include "engine/core/Error.h"
#include "engine/io/Files.h"
#include "engine/io/Library.h"
#include "engine/net/MessageTypes.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

/// The game's are a few hundred bytes; this leaves room for a protocol of many messages.
constexpr std::uintmax_t largestDescriptorSet = 64 << 10;

} // namespace

struct Protobuf::Types {
    Types() {
        if (const auto open = libraryFunction<OpenMessageTypes>("protobuf", "openMessageTypes"))
            open(types);
        // Covers both a function that was not found and one that left the pointer empty.
        if (!types)
            fail("The Protocol Buffers library is missing");
    }

    [[nodiscard]] MessageTypes& known(std::string_view type) const {
        if (!types->knows(type))
            fail("The message type {} is not registered", type);
        return *types;
    }

    std::unique_ptr<MessageTypes> types;
};

Protobuf::Protobuf() : _types(std::make_unique<Types>()) {}
// Defined here because Types is incomplete in the header.
Protobuf::~Protobuf() = default;

void Protobuf::registerFile(std::string_view path) {
    switch (_types->types->add(files().read(path, largestDescriptorSet))) {
    case MessageTypes::Added::Done: return;
    case MessageTypes::Added::NotADescriptorSet: fail("{} is not a descriptor set", path);
    case MessageTypes::Added::NameTaken: fail("{} defines a name that is already registered", path);
    }
}

std::string Protobuf::encode(std::string_view type, const nlohmann::json& message) {
    std::string bytes;
    // On success `bytes` holds the encoded message, on failure the library's reason, which the
    // error quotes.
    if (!_types->known(type).encode(type, message.dump(), bytes))
        fail("The message is not a {}: {}", type, bytes);
    return bytes;
}

std::optional<nlohmann::json> Protobuf::decode(std::string_view type, std::string_view bytes) {
    std::string text;
    if (!_types->known(type).decode(type, bytes, text))
        return std::nullopt;
    return nlohmann::json::parse(text);
}

} // namespace engine
