/*
 * Loads the numbered texts, then reads each sheet into a table and publishes it under its global
 * name. The table's constructor calls the row type's from for every row, so a malformed cell
 * surfaces while the sheet loads. Texts are looked up later, by the numbers that the rows carry.
 */
#include "src/Config/RequireConfig.h"

#include "engine/io/Files.h"

namespace brenvale {

namespace {

// Kept as a module of its own, so that getLanguageById reaches it through require.
struct Language {
    static constexpr std::string_view moduleName = "Config.language";

    Language() {
        // The order of the list is the numbering of the texts, so an entry added in the middle
        // shifts every number after it.
        readConfig(moduleName, [this](const DataValue& list) {
            for (const auto* text : list.asList())
                texts.push_back(text->asText());
        });
    }

    std::vector<std::string> texts;
};

// The table is complete before it is published: a sheet that fails to load never reaches the name.
template <class Row>
void publishSheet(const Global<ConfigTable<Row>>& name, std::string_view sheet) {
    name.publish(ConfigTable<Row>(sheet));
}

// For "functionType" this looks for Config/functionType.lua, the file of the module
// Config.functionType. Without it the name stays unpublished, so code that uses the table must
// allow for that.
template <class Row>
void publishSheetIfPresent(const Global<ConfigTable<Row>>& name, std::string_view sheet) {
    if (files().exists(fmt::format("Config/{}.lua", sheet)))
        publishSheet(name, sheet);
}

} // namespace

ErrorCodeRow ErrorCodeRow::from(const DataValue& cells) {
    return {cells.at("id").asInt(), cells.at("msg").asInt()};
}

SoundRow SoundRow::from(const DataValue& cells) {
    return {cells.at("id").asInt(), cells.at("path").asText()};
}

TestRow TestRow::from(const DataValue& cells) {
    // Blank cells stay absent, apart from a real 0, false or empty text.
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

EffectRow EffectRow::from(const DataValue& cells) {
    // Blank cells take neutral values; for the scale that is 1, since 0 would shrink the effect to
    // nothing. An absent forever compares unequal to 1 and so gives false.
    return {.id = cells.at("id").asInt(),
            .csb = cells.at("csb").asText(),
            .path = optionalCell(cells, "path", &DataValue::asText).value_or(""),
            .x = optionalCell(cells, "x", &DataValue::asReal).value_or(0),
            .y = optionalCell(cells, "y", &DataValue::asReal).value_or(0),
            .z = optionalCell(cells, "z", &DataValue::asInt).value_or(0),
            .forever = optionalCell(cells, "forever", &DataValue::asInt) == 1,
            .scaleX = optionalCell(cells, "scaleX", &DataValue::asReal).value_or(1)};
}

FeatureRow FeatureRow::from(const DataValue& cells) {
    return {cells.at("id").asInt(), cells.at("needLv").asInt(), cells.at("tips").asInt()};
}

std::optional<std::string> getLanguageById(int number) {
    const auto language = require<Language>();
    // Numbers start at 1 and the vector at 0: with three texts, 3 gives texts[2], while 0 and 4
    // give nothing. std::ssize keeps the comparison signed.
    if (number < 1 || number > std::ssize(language->texts))
        return std::nullopt;
    return language->texts[number - 1];
}

RequireConfig::RequireConfig() {
    // Asked for first, so that a malformed list of texts fails here and not at the first lookup.
    require<Language>();
    publishSheet(cfgErrorcode, "errorCode");
    publishSheet(cfgLevelById, "level");
    publishSheet(cfgSound, "sound");
    publishSheet(cfgTest, "test");
    publishSheet(cfgTip, "tip");
    publishSheetIfPresent(cfgLayoutAnimotion, "layoutAnimotion");
    publishSheetIfPresent(cfgFunctionType, "functionType");
}

} // namespace brenvale
