/*
 * Holds the steps screens share for handing back to the reader, blocking input, changing scenes
 * and freeing memory.
 */
#include "Classes/Scene/Common/Screen.h"

#include "engine/gfx/Texture.h"

namespace mirthvale {

void Screen::handBackToReader() {
  flags().FeatureNotRuning();
  removeFromParent();
}

void Screen::takeEveryTouchAndKey() {
  // Accepting and swallowing each touch, and answering true to each key, is what keeps them from
  // the screens below.
  listen({.touchBegan = [](Vec2) { return true; },
          .swallows = true,
          .keyReleased = [](Key) { return true; }});
}

Scene* sceneOf(const char* name, Screen* screen) {
  auto* scene = make<Scene>(name);
  scene->addChild(screen);
  return scene;
}

void changeScene(Scene* (*createScene)(), Transition transition) {
  // The old scene must leave before `createScene` runs, so that the two are not active together
  // while the next one is built.
  director().runningScene()->leave();
  director().replaceScene(createScene(), transition == Transition::Fade ? 1.0 : 0.0);
}

void freeMemory() {
  director().scheduler().stopAllActions();
  textures().dropAll();
}

}  // namespace mirthvale
