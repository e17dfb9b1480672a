#pragma once

#include "engine/Engine.h"

/// The game speaks the engine's vocabulary without qualifying it.
namespace mirthvale {
using namespace engine;
}  // namespace mirthvale
