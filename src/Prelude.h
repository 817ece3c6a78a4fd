#pragma once

#include "engine/core/Console.h"
#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/runtime/Globals.h"

namespace brenvale {

// The game speaks the engine's vocabulary without a prefix.
using namespace engine;

} // namespace brenvale
