/*
 * Makes the pictures, texts, menus and buttons of the screens, and runs their small animations.
 * Names are resolved to paths first, then the new node is hung on its parent at a fractional
 * place. The animations are started on the node and not waited for.
 */
#include "Classes/Scene/Common/Widgets.h"

#include <cmath>

#include "Classes/FileManagement.h"
#include "Classes/ManagementCenter.h"

namespace mirthvale {

std::string interfacePicture(const std::string& name) {
  const ManagementCenter& paths = *ManagementCenter::GetInstance();
  return FileManagement::isUserDocumentsRes(paths.getResPath() + paths.getUiPath() + name);
}

std::string commonPicture(const std::string& path) {
  return FileManagement::isUserDocumentsRes(kCommonRoot + path);
}

std::string sentence(const std::string& english) {
  return ManagementCenter::GetInstance()->getCurrentSentenceByEnglish(english);
}

Sprite* addPicture(Node* parent, const std::string& name, Fraction place, int zOrder) {
  return addAt(parent, make<Sprite>(interfacePicture(name)), place, zOrder);
}

Sprite* addBackdrop(Node* parent, int zOrder) {
  return addPicture(parent, kBackdrop, kCentre, zOrder);
}

Label* addText(Node* parent, const std::string& text, const TextStyle& style, Fraction place,
               int zOrder) {
  auto* label = make<Label>(text, style.font, style.size);
  label->setColor(style.color);
  label->setAlign(style.align);
  // A share of zero sets no limit. Otherwise the width is rounded down to a whole number: 0.8 of a
  // parent 601 wide gives 480.
  if (style.widthShare > 0) label->setMaxLineWidth(std::floor(style.widthShare * parent->width()));
  if (style.lineHeight > 0) label->setLineHeight(style.lineHeight);
  return addAt(parent, label, place, zOrder);
}

Menu* addMenu(Node* parent, int zOrder) {
  Menu* menu = parent->addChild(make<Menu>(), zOrder);
  // Taking the parent's size lets a button's fractional place in the menu mean the same share of
  // the parent.
  menu->setSize(parent->size());
  return menu;
}

Button* addButton(Menu* menu, const std::string& name, Fraction place, Button::Handler handler) {
  return addAt(menu, make<Button>(interfacePicture(name), std::move(handler)), place);
}

// The factors are relative and multiply to 1, so a node that was already scaled gets its own scale
// back.
void pop(Node* node) { node->run({scaleBy(0.1, 1.2f), scaleBy(0.1, 1 / 1.2f)}); }

void blink(Node* node, Seconds halfPeriod) {
  node->run({fadeIn(halfPeriod), fadeOut(halfPeriod)}, kForever);
}

void shakeNode(Node* node, Vec2 swing) {
  constexpr int kSwings = 5;
  // Each swing goes out and back, hence the further halving: ten equal moves fill `kShakeTime`,
  // and the node ends where it began.
  constexpr Seconds kEachWay = kShakeTime / kSwings / 2;
  node->run({moveBy(kEachWay, swing), moveBy(kEachWay, swing * -1)}, kSwings);
}

void spin(Node* node) { node->run({rotateTo(3, 1000)}, kForever); }

}  // namespace mirthvale
