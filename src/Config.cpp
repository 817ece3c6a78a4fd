#include "src/Config.h"

#include "src/Config/ConfigTable.h"

namespace brenvale {

Config::Config() {
    readConfig(moduleName, [](const DataValue& addresses) {
        for (const auto& name : {GAME_LOGIN_SERVER_PORT, GAME_RESOURCES_SERVER_PORT, GAME_VERSION_FILE_PORT,
                                 GAME_SERVER_PORT_WEBSOCKET, TEST_TEXT_URL, TEST_FILE_URL})
            if (const auto* address = addresses.find(std::string(name.name())))
                name.assign(address->asText());
    });
}

} // namespace brenvale
