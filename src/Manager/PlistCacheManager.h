#pragma once

#include "src/Prelude.h"

#include <map>
#include <string>

namespace brenvale {

/// Counts the users of each sprite atlas: the first loads its frames, and the last takes them away.
class PlistCacheManager {
public:
    static constexpr std::string_view moduleName = "Manager.PlistCacheManager";

    void add(const std::string& path);
    void remove(const std::string& path);
    void removeAll();

private:
    std::map<std::string, int> list;
};

inline constexpr Global<PlistCacheManager> plistCacheManager{"PlistCacheManager"};

} // namespace brenvale
