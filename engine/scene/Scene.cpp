/*
 * Gives a layer the window's size once, when it is made.
 */
#include "engine/scene/Scene.h"

#include "engine/Engine.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() { setSize(director().windowSize()); }

}  // namespace engine
