/*
 * Translates protobuf messages between JSON and their binary form, with types learned at run time.
 * Descriptor sets go into a database, the pool looks types up there, and the factory makes empty
 * messages of them for encoding and decoding to fill. A type's set has to be added before the type
 * is used.
 */
#include "engine/net/MessageTypes.h"

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/descriptor_database.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/util/json_util.h>

namespace engine {
namespace {

namespace pb = google::protobuf;

/// The pool builds a type from its file when the type is first asked for.
class Types : public MessageTypes {
public:
    [[nodiscard]] Added add(std::string_view descriptorSet) override {
        const pb::LogSilencer quiet;
        pb::FileDescriptorSet set;
        if (!set.ParseFromArray(descriptorSet.data(), static_cast<int>(descriptorSet.size())))
            return Added::NotADescriptorSet;
        // Files ahead of a clash stay in the database when a later one is refused.
        for (const auto& file : set.file())
            if (!_definitions.Add(file))
                return Added::NameTaken;
        return Added::Done;
    }

    // Also false for a type whose file was added but cannot be built, for instance because an
    // import is missing.
    [[nodiscard]] bool knows(std::string_view type) override { return find(type) != nullptr; }

    [[nodiscard]] bool encode(std::string_view type, const std::string& json, std::string& bytes) override {
        const auto typed = create(type);
        if (const auto status = pb::util::JsonStringToMessage(json, typed.get()); !status.ok()) {
            // On failure the output carries the parser's message instead of a binary form.
            bytes = status.message().as_string();
            return false;
        }
        bytes = typed->SerializeAsString();
        return true;
    }

    [[nodiscard]] bool decode(std::string_view type, std::string_view bytes, std::string& json) override {
        const pb::LogSilencer quiet;
        pb::util::JsonPrintOptions options;
        options.preserve_proto_field_names = true;
        options.always_print_primitive_fields = true;
        options.always_print_enums_as_ints = true;

        const auto typed = create(type);
        return typed->ParseFromArray(bytes.data(), static_cast<int>(bytes.size())) &&
               pb::util::MessageToJsonString(*typed, &json, options).ok();
    }

private:
    [[nodiscard]] const pb::Descriptor* find(std::string_view type) const {
        return _pool.FindMessageTypeByName(std::string(type));
    }

    // Needs a type for which `knows` holds, since the factory reads the descriptor it is given.
    [[nodiscard]] std::unique_ptr<pb::Message> create(std::string_view type) {
        return std::unique_ptr<pb::Message>(_factory.GetPrototype(find(type))->New());
    }

    // The order matters: the pool reads from the database and the factory's prototypes refer to
    // the pool's descriptors, so destruction has to run from the last to the first.
    pb::SimpleDescriptorDatabase _definitions;
    pb::DescriptorPool _pool{&_definitions};
    pb::DynamicMessageFactory _factory;
};

} // namespace

extern "C" void openMessageTypes(std::unique_ptr<MessageTypes>& types) {
    types = std::make_unique<Types>();
}

} // namespace engine
