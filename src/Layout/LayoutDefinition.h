#pragma once

#include "src/Layout/LayoutBase.h"

#include <map>
#include <optional>

namespace brenvale {

/// What can be asked of a layout's class without an object.
struct LayoutClass {
    std::shared_ptr<LayoutBase> (*create)();
    std::vector<std::string> (*getResourcesList)();
    bool (*isLayout)();
};

template <std::derived_from<LayoutBase> T>
inline constexpr LayoutClass layoutClass{[]() -> std::shared_ptr<LayoutBase> { return make<T>(); }, T::getResourcesList,
                                         T::isLayout};

struct LayoutRecord {
    LayoutClass class_;
    /// Its one object is kept from open to open.
    bool forever = false;
    /// With `forever`: every scene change loads its atlases.
    bool precreate = false;
    /// It opens only while this feature is unlocked.
    std::optional<int> functionId;
    std::optional<int> zorder;
    /// Written by the layout manager alone.
    std::shared_ptr<LayoutBase> obj;
};

/// The registry of layouts, and the layers of a scene.
struct LayoutDefinition {
    static constexpr std::string_view moduleName = "Layout.LayoutDefinition";

    static constexpr int ZORDER_UI_BOTTOM = 0;
    static constexpr int ZORDER_UI = 1;
    static constexpr int ZORDER_UI_TOP = 2;
    static constexpr int ZORDER_UI_TOP_GUIDE2 = 3;
    static constexpr int ZORDER_MAX = 255;

    LayoutDefinition();

    std::map<std::string, LayoutRecord, std::less<>> interfaceInfo;
};

} // namespace brenvale
