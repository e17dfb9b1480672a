#pragma once

#include <string>

#include "Classes/Layout.h"
#include "engine/gfx/Label.h"
#include "engine/ui/Menu.h"

/// The game's look, and the few verbs in which screens are laid out. A `place` is a fraction of
/// the parent's size, and a picture's `name` is that of an interface picture.
namespace mirthvale {

inline constexpr const char* kGothic = "fonts/GOTHIC.TTF";
inline constexpr Color kInk{92, 74, 74};
inline constexpr const char* kBackdrop = "touming_bg.png";

/// The path of an interface picture for the language and layout in use. A copy in the writable
/// folder wins over the package's.
[[nodiscard]] std::string interfacePicture(const std::string& name);
/// The same lookup for a file that both languages share, such as "feature/props/key.png".
[[nodiscard]] std::string commonPicture(const std::string& path);

/// One of the fixed sentences of the sentence list.
[[nodiscard]] std::string sentence(const std::string& english);

template <class T>
T* addAt(Node* parent, T* node, Fraction place, int zOrder = 0) {
  node->setPosition(parent->at(place));
  return parent->addChild(node, zOrder);
}

Sprite* addPicture(Node* parent, const std::string& name, Fraction place, int zOrder = 0);
/// Dims what lies behind. It takes no touches.
Sprite* addBackdrop(Node* parent, int zOrder = 0);

struct TextStyle {
  ByLayout<float> size;
  Color color = kInk;
  /// The longest line, as a share of the parent's width; 0 is no limit.
  float widthShare = 0;
  /// 0 is the font's own.
  ByLayout<float> lineHeight{0};
  Align align = Align::Centre;
  const char* font = kGothic;
};

Label* addText(Node* parent, const std::string& text, const TextStyle& style, Fraction place,
               int zOrder = 0);

/// A menu that covers `parent`, so that its buttons are placed as on the parent itself.
Menu* addMenu(Node* parent, int zOrder = 0);
Button* addButton(Menu* menu, const std::string& name, Fraction place, Button::Handler handler);

/// Swells by a fifth and shrinks back: how panels open and buttons answer.
void pop(Node* node);
/// Fades in and out for ever, each way in `halfPeriod`.
void blink(Node* node, Seconds halfPeriod);
/// Five times to `swing` and back, in `kShakeTime`.
void shakeNode(Node* node, Vec2 swing);
inline constexpr Seconds kShakeTime = 0.8;
/// Turns for ever, as a spinner does.
void spin(Node* node);

}  // namespace mirthvale
