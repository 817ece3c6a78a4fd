#include "src/Config/RequireConfig.h"

namespace brenvale {

namespace {

struct Language {
    static constexpr std::string_view moduleName = "Config.language";

    Language() {
        readConfig(moduleName, [this](const DataValue& list) {
            for (const auto* text : list.asList())
                texts.push_back(text->asText());
        });
    }

    std::vector<std::string> texts;
};

template <class Row>
void publishSheet(const Global<ConfigTable<Row>>& name, std::string_view sheet) {
    name.publish(ConfigTable<Row>(sheet));
}

} // namespace

ErrorCodeRow ErrorCodeRow::from(const DataValue& cells) {
    return {cells.at("id").asInt(), cells.at("msg").asInt()};
}

SoundRow SoundRow::from(const DataValue& cells) {
    return {cells.at("id").asInt(), cells.at("path").asText()};
}

TestRow TestRow::from(const DataValue& cells) {
    return {.id = cells.at("id").asInt(),
            .testInt = optionalCell(cells, "testInt", &DataValue::asInt),
            .testBool = optionalCell(cells, "testBool", &DataValue::asBool),
            .testString = optionalCell(cells, "testString", &DataValue::asText),
            .textLanguage = optionalCell(cells, "textLanguage", &DataValue::asInt),
            .testFloat = optionalCell(cells, "testFloat", &DataValue::asReal)};
}

TipRow TipRow::from(const DataValue& cells) {
    return {cells.at("id").asInt(), cells.at("language").asInt(), cells.at("tipType").asInt()};
}

std::optional<std::string> getLanguageById(int number) {
    const auto language = require<Language>();
    if (number < 1 || number > std::ssize(language->texts))
        return std::nullopt;
    return language->texts[number - 1];
}

RequireConfig::RequireConfig() {
    require<Language>();
    publishSheet(cfgErrorcode, "errorCode");
    publishSheet(cfgLevelById, "level");
    publishSheet(cfgSound, "sound");
    publishSheet(cfgTest, "test");
    publishSheet(cfgTip, "tip");
}

} // namespace brenvale
