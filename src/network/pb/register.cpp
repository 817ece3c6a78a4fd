/*
 * Obtains the Protobuf service first, then registers six compiled definition files with it, in the
 * listed order.
 */
#include "src/network/pb/register.h"

#include "engine/net/Protobuf.h"
#include "src/Prelude.h"

namespace brenvale {

Register::Register() {
    const auto protobuf = require<Protobuf>();
    for (const auto* name : {"test", "test1", "test2", "test3", "test5", "test6"})
        protobuf->registerFile(fmt::format("network/pb/{}.pb", name));
}

} // namespace brenvale
