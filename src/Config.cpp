#include "src/Config.h"

#include "src/Config/ConfigTable.h"

namespace brenvale {

namespace {

void readWith(const auto& set) {
    readConfig(Config::moduleName, [&](const DataValue& addresses) {
        for (const auto& name : {GAME_LOGIN_SERVER_PORT, GAME_RESOURCES_SERVER_PORT, GAME_VERSION_FILE_PORT,
                                 GAME_SERVER_PORT_WEBSOCKET, TEST_TEXT_URL, TEST_FILE_URL})
            if (const auto* address = addresses.find(std::string(name.name())))
                set(name, address->asText());
    });
}

} // namespace

Config::Config() {
    readWith([](const Global<std::string>& name, std::string address) { name.assign(std::move(address)); });
}

void Config::readAddresses() {
    // By then the names are sealed, and one that the earlier file lacked is new.
    readWith([](const Global<std::string>& name, std::string address) { name.publish(std::move(address)); });
}

} // namespace brenvale
