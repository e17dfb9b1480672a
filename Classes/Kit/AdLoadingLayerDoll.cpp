/*
 * Covers the visible area, which need not begin at the origin, with a white box and starts the
 * loading animation at its centre, once the base layer has initialised.
 */
#include "Classes/Kit/AdLoadingLayerDoll.h"

#include "engine/gfx/Armature.h"
#include "engine/gfx/Shapes.h"

namespace mirthvale {

bool AdLoadingLayerDoll::init() {
  if (!AdLoadingLayer::init()) return false;
  const Rect visible = director().view().visibleArea();
  Node* sheet = addChild(make<ColorBox>(Size{visible.width, visible.height}, kWhite));
  sheet->setPosition({visible.x, visible.y});

  // The export is loaded before the armature of that name is made from it.
  armatures().load("Loading/loading.ExportJson");
  Armature* animation = addChild(make<Armature>("loading"));
  animation->setPosition(visible.centre());
  animation->play(0);
  return true;
}

}  // namespace mirthvale
