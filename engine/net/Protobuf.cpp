#include "engine/net/Protobuf.h"

#include "engine/core/Error.h"
#include "engine/io/Files.h"

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/descriptor_database.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/util/json_util.h>
#include <nlohmann/json.hpp>

namespace engine {

namespace pb = google::protobuf;

/// The pool builds a type from its file when the type is first asked for.
struct Protobuf::Types {
    [[nodiscard]] std::unique_ptr<pb::Message> create(std::string_view type) {
        const auto* descriptor = pool.FindMessageTypeByName(std::string(type));
        if (!descriptor)
            fail("The message type {} is not registered", type);
        return std::unique_ptr<pb::Message>(factory.GetPrototype(descriptor)->New());
    }

    pb::SimpleDescriptorDatabase definitions;
    pb::DescriptorPool pool{&definitions};
    pb::DynamicMessageFactory factory;
};

Protobuf::Protobuf() : _types(std::make_unique<Types>()) {}
Protobuf::~Protobuf() = default;

void Protobuf::registerFile(std::string_view path) {
    const pb::LogSilencer quiet;
    pb::FileDescriptorSet set;
    if (!set.ParseFromString(files().read(path)))
        fail("{} is not a descriptor set", path);
    for (const auto& file : set.file())
        if (!_types->definitions.Add(file))
            fail("{} defines a name that is already registered", path);
}

std::string Protobuf::encode(std::string_view type, const nlohmann::json& message) {
    const auto typed = _types->create(type);
    if (const auto status = pb::util::JsonStringToMessage(message.dump(), typed.get()); !status.ok())
        fail("The message is not a {}: {}", type, status.message().as_string());
    return typed->SerializeAsString();
}

std::optional<nlohmann::json> Protobuf::decode(std::string_view type, std::string_view bytes) {
    const pb::LogSilencer quiet;
    pb::util::JsonPrintOptions options;
    options.preserve_proto_field_names = true;
    options.always_print_primitive_fields = true;
    options.always_print_enums_as_ints = true;

    const auto typed = _types->create(type);
    std::string text;
    if (!typed->ParseFromArray(bytes.data(), static_cast<int>(bytes.size())) ||
        !pb::util::MessageToJsonString(*typed, &text, options).ok())
        return std::nullopt;
    return nlohmann::json::parse(text);
}

} // namespace engine
