#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// The settings' file, at the root of the data folder.
inline constexpr std::string_view storeFileName = "settings.json";

/// The player's settings: typed values by key, which reach the disk at each flush. A getter answers its fallback for
/// a key that is missing or of another type. A damaged file, or one of a size that no settings have, is set aside, and
/// the store starts empty.
class Store {
public:
    explicit Store(std::filesystem::path file);

    [[nodiscard]] bool getBool(std::string_view key, bool fallback = false) const;
    [[nodiscard]] float getFloat(std::string_view key, float fallback = 0) const;
    /// Also reads a text of decimal digits.
    [[nodiscard]] int getInteger(std::string_view key, int fallback = 0) const;
    [[nodiscard]] std::string getString(std::string_view key, std::string_view fallback = "") const;

    void setBool(std::string_view key, bool value);
    void setFloat(std::string_view key, float value);
    void setInteger(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);

    /// A failure is told on the console and leaves the earlier file whole.
    bool flush();

private:
    using Value = std::variant<bool, int, float, std::string>;

    template <class T>
    [[nodiscard]] const T* find(std::string_view key) const;
    void set(std::string_view key, Value value);
    void load();

    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _values;
    bool _changed = false;
};

[[nodiscard]] Store& store();

} // namespace engine
