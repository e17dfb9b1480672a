/*
 * Lays out the player's replies as buttons in one menu and returns it. A single reply gets a
 * centred button with left-aligned text, and any other number a column of buttons with centred
 * text. They all share one handler, so the tag is what tells them apart.
 */
#include "Classes/Scene/Message/ReplyMenu.h"

namespace mirthvale {
namespace {

/// A third button reaches below the box, and must not vanish behind the picture that hangs there.
constexpr int kOverFiller = 12;

constexpr TextStyle kLoneStyle{.size = {.phone = 38, .tablet = 58}, .align = Align::Left};
constexpr ByLayout<Fraction> kLoneTextAt{.phone = {0.07f, 0.8f}, .tablet = {0.07f, 0.75f}};

constexpr TextStyle kOptionStyle{.size = {.phone = 30, .tablet = 58},
                                 .color = kWhite,
                                 .lineHeight = {.phone = 28, .tablet = 56}};
constexpr ByLayout<float> kFirstOptionY{.phone = 0.67f, .tablet = 0.6f};
constexpr float kOptionSpacing = 0.35f;

void addLoneReply(Menu* menu, const std::string& text, const Button::Handler& handler) {
  Button* button = addButton(menu, "input_box.png", kCentre, handler);
  button->setTag(0);
  Label* label = addText(button, text, kLoneStyle, kLoneTextAt, 10);
  label->setAnchor(kUpperLeft);
  label->setDimensions({0.9f * button->width(), button->height()});
}

void addOption(Menu* menu, int index, const std::string& text, const Button::Handler& handler) {
  // On a phone the first three places are 0.67, 0.32 and -0.03, and a negative share lies below
  // the lower edge.
  const Fraction place{0.5f, kFirstOptionY - kOptionSpacing * static_cast<float>(index)};
  // The picture depends on the position alone: 0 and 2 get one, 1 the other. It says nothing about
  // the reply.
  const char* picture = index % 2 == 0 ? "quiz_box_right.png" : "quiz_box_error.png";
  Button* button = addButton(menu, picture, place, handler);
  button->setTag(index);
  Label* label = addText(button, text, kOptionStyle, {0.5f, 0.6f}, 10);
  label->setAlign(Align::Centre, VerticalAlign::Centre);
  label->setDimensions({0.95f * button->width(), button->height()});
}

}  // namespace

Menu* addReplyMenu(Node* dialogueBox, const Texts& replies, const Button::Handler& handler) {
  Menu* menu = addMenu(dialogueBox, kOverFiller);
  if (replies.size() == 1) {
    addLoneReply(menu, replies.front(), handler);
  } else {
    // An empty list of replies also leads here and gives an empty menu.
    for (int i = 0; i < std::ssize(replies); ++i) addOption(menu, i, replies[i], handler);
  }
  return menu;
}

}  // namespace mirthvale
