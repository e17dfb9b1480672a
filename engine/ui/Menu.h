#pragma once

#include <functional>
#include <string>

#include "engine/gfx/Sprite.h"

namespace engine {

class Label;

/// A picture or a label that can be pressed. It takes touches through the menu that holds it.
class Button : public Sprite {
 public:
  using Handler = std::function<void(Button*)>;

  Button(const std::string& picturePath, Handler handler);
  /// Takes `title` as its child, and its size from it.
  Button(Label* title, Handler handler);

  /// Null for a picture button.
  [[nodiscard]] const Label* title() const { return title_; }
  void press() { handler_(this); }

 private:
  Handler handler_;
  Label* title_ = nullptr;
};

/// Gives touches to the buttons that are its children, trying the last added first and passing
/// over those that are not shown. It swallows the touches that begin on a button, and presses the
/// button when the finger lifts on it.
class Menu : public Node {
 public:
  Menu();

 private:
  [[nodiscard]] Button* buttonAt(Vec2 point) const;

  Handle<Button> touched_;
};

}  // namespace engine
