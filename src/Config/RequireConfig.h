#pragma once

#include "src/Config/ConfigTable.h"
#include "src/Config/Level.h"

namespace brenvale {

// The columns `msg`, `textLanguage`, `language` and `tips` hold numbers for getLanguageById.

struct ErrorCodeRow {
    int id;
    int msg;

    [[nodiscard]] static ErrorCodeRow from(const DataValue& cells);
};

struct SoundRow {
    int id;
    std::string path;

    [[nodiscard]] static SoundRow from(const DataValue& cells);
};

/// The generator's sample sheet, with one column of each kind.
struct TestRow {
    int id;
    std::optional<int> testInt;
    std::optional<bool> testBool;
    std::optional<std::string> testString;
    std::optional<int> textLanguage;
    std::optional<double> testFloat;

    [[nodiscard]] static TestRow from(const DataValue& cells);
};

struct TipRow {
    int id;
    int language;
    int tipType;

    [[nodiscard]] static TipRow from(const DataValue& cells);
};

struct EffectRow {
    int id;
    /// The designer file that is played, and the path that is handed out for it.
    std::string csb;
    std::string path;
    double x, y;
    int z;
    bool forever;
    double scaleX;

    [[nodiscard]] static EffectRow from(const DataValue& cells);
};

struct FeatureRow {
    int id;
    int needLv;
    /// What the player is told while the feature is closed.
    int tips;

    [[nodiscard]] static FeatureRow from(const DataValue& cells);
};

inline constexpr Global<ConfigTable<ErrorCodeRow>> cfgErrorcode{"cfgErrorcode"};
/// What "cfgLevel" holds until MapConfig regroups it by grade.
inline constexpr Global<ConfigTable<LevelRow>> cfgLevelById{"cfgLevel"};
inline constexpr Global<ConfigTable<SoundRow>> cfgSound{"cfgSound"};
inline constexpr Global<ConfigTable<TestRow>> cfgTest{"cfgTest"};
inline constexpr Global<ConfigTable<TipRow>> cfgTip{"cfgTip"};

// The game ships neither `layoutAnimotion` nor `functionType`. Each is published if a content package brings it.
inline constexpr Global<ConfigTable<EffectRow>> cfgLayoutAnimotion{"cfgLayoutAnimotion"};
inline constexpr Global<ConfigTable<FeatureRow>> cfgFunctionType{"cfgFunctionType"};

/// Nothing for a number without a text.
[[nodiscard]] std::optional<std::string> getLanguageById(int number);

/// Loads the numbered texts and publishes the tables.
struct RequireConfig {
    static constexpr std::string_view moduleName = "Config.RequireConfig";

    RequireConfig();
};

} // namespace brenvale
