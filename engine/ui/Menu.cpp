/*
 * Turns touches into button presses. A menu remembers the button on which a touch began and
 * presses it only if the finger also lifts there, so sliding off cancels the press.
 */
#include "engine/ui/Menu.h"

#include "engine/gfx/Label.h"

namespace engine {

Button::Button(const std::string& picturePath, Handler handler)
    : Sprite(picturePath), handler_(std::move(handler)) {}

Button::Button(Label* title, Handler handler)
    : handler_(std::move(handler)), title_(addChild(title)) {
  setSize(title->size());
  // Both have the same size, so matching the title's own anchor point makes it cover the button.
  title->setPosition(at(title->anchor()));
}

Menu::Menu() {
  const auto began = [this](Vec2 point) {
    Button* button = buttonAt(point);
    if (button) touched_ = Handle(button);
    return button != nullptr;
  };
  const auto ended = [this](Vec2 point) {
    Button* button = buttonAt(point);
    if (button && button == touched_.get()) button->press();
  };
  listen({.touchBegan = began, .touchEnded = ended, .swallows = true});
}

// Runs through all children, as a later match must replace an earlier one where buttons overlap.
Button* Menu::buttonAt(Vec2 point) const {
  Button* topmost = nullptr;
  for (const auto& child : children()) {
    auto* button = dynamic_cast<Button*>(child.get());
    if (button && button->isShown() && button->covers(point)) topmost = button;
  }
  return topmost;
}

}  // namespace engine
