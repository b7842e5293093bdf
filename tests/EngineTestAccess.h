// Lets tests run single steps of the engine's routine.
#pragma once

#include "Engine.h"

namespace quorvane {

struct EngineTestAccess {
};

} // namespace quorvane
