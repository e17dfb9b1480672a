#pragma once

#include <string>
#include <utility>

// What nearly every screen works with comes with this header.
#include "Classes/AndroidThirdPartyManager.h"
#include "Classes/Globals.h"
#include "Classes/ManagementCenter.h"
#include "Classes/OperationStatue.h"
#include "Classes/PlayBackgurounMusic.h"
#include "Classes/Scene/Common/Widgets.h"
#include "Classes/StorageCenter.h"
#include "engine/io/Log.h"
#include "engine/scene/Director.h"

namespace mirthvale {

/// The base of every screen, popup and feature scene: a layer of the window's size.
class Screen : public Layer, public NumberText {
 public:
  /// Builds the screen. False means that it has nothing to show.
  [[nodiscard]] virtual bool init() = 0;

  [[nodiscard]] static std::string FielManagementPath(const std::string& name) {
    return interfacePicture(name);
  }
  static void spriteAction(Node* node) { pop(node); }

 protected:
  /// Ends a feature scene: the reader reads on.
  void handBackToReader();
  /// From now on, no touch and no key reaches the screens below this one.
  void takeEveryTouchAndKey();
};

/// Gives the screen `T` its factories. The arguments go to its constructor, and the result is null
/// when its `init` fails.
template <class T>
struct Creatable {
  template <class... Arguments>
  [[nodiscard]] static T* create(Arguments&&... arguments) {
    T* screen = make<T>(std::forward<Arguments>(arguments)...);
    return screen->init() ? screen : nullptr;
  }

  template <class... Arguments>
  [[nodiscard]] static T* createLayer(Arguments&&... arguments) {
    return create(std::forward<Arguments>(arguments)...);
  }
};

/// A new scene called `name` that holds `screen`.
[[nodiscard]] Scene* sceneOf(const char* name, Screen* screen);

enum class Transition { Cut, Fade };

/// Stops the running scene at once, then builds the next one and changes to it.
void changeScene(Scene* (*createScene)(), Transition transition);

/// Frees the cached pictures and stops every running action.
void freeMemory();

}  // namespace mirthvale
