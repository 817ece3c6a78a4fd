#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Encodes and decodes Protocol Buffers messages by the name of their type. A message is a JSON object in the standard
/// mapping, with its fields named as they are defined and its enumerations as numbers. An unknown type is an Error.
class Protobuf {
public:
    static constexpr std::string_view moduleName = "protobuf";

    Protobuf();
    ~Protobuf();

    /// Adds the types of a compiled descriptor set, found through the search paths.
    void registerFile(std::string_view path);

    /// A message that does not fit its type is an Error.
    [[nodiscard]] std::string encode(std::string_view type, const nlohmann::json& message);
    /// Nothing when the bytes are not of that type. Fields that were not sent have their default values.
    [[nodiscard]] std::optional<nlohmann::json> decode(std::string_view type, std::string_view bytes);

private:
    struct Types;
    std::unique_ptr<Types> _types;
};

} // namespace engine
