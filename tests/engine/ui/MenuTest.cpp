/*
 * Plays touches on buttons in a menu that hangs under a popup node, and checks who answers. A
 * pressed button notes its name and a touch that the menu leaves alone reaches the scene's
 * listener, so the trace tells the order of both.
 */
#include "engine/ui/Menu.h"

#include "engine/gfx/Label.h"
#include "tests/support/Stage.h"

namespace mirthvale {
namespace {

class Menus : public Stage {
 protected:
  Menus() {
    scene->listen({.touchBegan = [this](Vec2) {
      note("scene")();
      return false;
    }});
  }

  /// 40 points square.
  Button* add(const std::string& name, Vec2 centre) {
    auto* button = make<Button>(picture({{kWhite}}, 40), [=, this](Button*) { note(name)(); });
    button->setPosition(centre);
    return menu->addChild(button);
  }

  Node* popup = put(make<Node>());
  Menu* menu = popup->addChild(make<Menu>());
};

TEST_F(Menus, PressTheLastAddedButtonAndSwallowOnlyItsTouch) {
  add("older", {50, 50});
  add("newer", {70, 50});
  // The buttons span 30 to 70 and 50 to 90, so 60 lies on both, 40 only on the older and 95 on
  // neither.
  for (const float x : {60.0f, 40.0f, 95.0f}) game.tap({x, 50});
  EXPECT_EQ(trace, "newer older scene");
}

TEST_F(Menus, IgnoreButtonsThatAreHiddenOrUnderAHiddenParent) {
  add("shown", {50, 50});
  add("hidden", {50, 50})->setVisible(false);
  game.tap({50, 50});
  popup->setVisible(false);
  game.tap({50, 50});
  EXPECT_EQ(trace, "shown scene");
}

TEST_F(Menus, PressOnlyWhenTheFingerLiftsOnTheButtonItTouched) {
  Button* left = add("left", {50, 50});
  add("right", {150, 50});
  game.drag({50, 50}, {150, 50});
  game.drag({50, 50}, {60, 60});
  // The touched button goes away in mid-touch, and the one that takes its place must not be
  // pressed by the lift.
  director().input().touchBegan({50, 50});
  left->removeFromParent();
  game.frame();
  add("successor", {50, 50});
  director().input().touchEnded({50, 50});
  EXPECT_EQ(trace, "left");
}

TEST_F(Menus, LabelButtonCoversItsTextAndMayRemoveItsOwnMenu) {
  auto* title = make<Label>("Close", 30);
  auto* button = menu->addChild(make<Button>(title, [this](Button* pressed) {
    popup->removeFromParent();
    note(pressed->title()->text())();
  }));
  button->setPosition({100, 100});
  // Measured while the text is still drawn, since the first tap takes the menu away and the second
  // must hit the same point.
  const Rect ink = inkBox();
  game.tap({ink.x, ink.y});
  game.tap({ink.x, ink.y});
  EXPECT_EQ(trace, "Close scene");
}

}  // namespace
}  // namespace mirthvale
