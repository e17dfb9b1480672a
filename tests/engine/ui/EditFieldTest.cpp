/*
 * Taps, types and presses keys on an edit field and checks its text, its notices and its ink on
 * the screen. A tap gives the field the keyboard; typing reaches it until Return, the back key, a
 * tap elsewhere or its removal takes the keyboard away. The watched field writes its notices into
 * one string, so their order is checked too.
 */
#include "engine/ui/EditField.h"

#include "tests/support/Stage.h"

namespace mirthvale {
namespace {

struct WatchedField : EditField {
  WatchedField() : EditField({180, 40}, 30, kWhite) {}
  [[nodiscard]] bool accepts(char32_t character) const override { return character != U'#'; }
  void editingBegan() override { notices += "("; }
  void editingEnded() override { notices += ")"; }
  void textChanged(const std::string& text) override { notices += text + ","; }
  void returnPressed() override { notices += "return"; }

  std::string notices;
};

class EditFields : public Stage {
 protected:
  static constexpr Vec2 kOnField{100, 20};
  static constexpr Vec2 kElsewhere{100, 120};

  WatchedField* field = put(make<WatchedField>());
};

TEST_F(EditFields, EditWholeCharactersUpToTheirLength) {
  field->setMaxLength(3);
  game.type("lost");
  game.tap(kOnField);
  // Nothing is left to delete here, so no change is noted. The "#" is refused, "s" would be a
  // fourth character, and the next Backspace takes the whole "é", which is two bytes long.
  game.key(Key::Backspace);
  game.type("Z#oés");
  game.key(Key::Backspace);
  game.key(Key::Return);
  game.type("lost");
  EXPECT_EQ(field->text(), "Zo");
  EXPECT_EQ(field->notices, "(Z,Zo,Zoé,Zo,return)");
}

TEST_F(EditFields, BackKeyFirstGivesUpTheKeyboardAsATapElsewhereDoes) {
  scene->listen({.keyReleased = [this](Key) {
    field->notices += "back";
    return true;
  }});
  game.tap(kOnField);
  // A tap on a field that is already being edited gives no second notice.
  game.tap(kOnField);
  game.tap(kElsewhere);
  game.tap(kOnField);
  // The first press ends the editing and goes no further; the second reaches the scene.
  game.key(Key::Back);
  game.key(Key::Back);
  EXPECT_EQ(field->notices, "()()back");
}

TEST_F(EditFields, OneThatLosesTheKeyboardToAnotherIsTold) {
  const auto* other = put(make<WatchedField>(), {0, 100});
  // The middle point, empty in the other tests, lies on the second field here.
  for (const Vec2 point : {kOnField, kElsewhere, kOnField}) game.tap(point);
  EXPECT_EQ(field->notices, "()(");
  EXPECT_EQ(other->notices, "()");
}

TEST_F(EditFields, OneThatIsRemovedLetsGoOfTheKeyboard) {
  game.tap(kOnField);
  field->removeFromParent();
  // The keyboard is free at once, before the frame that destroys the field.
  EXPECT_EQ(director().input().keyboardOwner(), nullptr);
  game.frame();
  game.type("a");
  EXPECT_EQ(director().input().keyboardOwner(), nullptr);
}

TEST_F(EditFields, TextTakesThePlaceholdersPlaceAndTheCaretBlinksBehindIt) {
  field->setPlaceholder("Your name");
  const Rect placeholder = inkBox();
  field->setText("A");
  const Rect text = inkBox();
  // One letter is far narrower than nine, so the placeholder is no longer drawn beneath it.
  EXPECT_LT(text.width, placeholder.width / 4);

  game.tap(kOnField);
  EXPECT_GT(inkBox().right(), text.right());
  // The caret shows for half a second and hides for the next, leaving the letter alone.
  game.wait(0.5);
  EXPECT_EQ(inkBox(), text);
  game.wait(0.5);
  EXPECT_GT(inkBox().right(), text.right());
  game.key(Key::Backspace);
  // Return ends the editing and hides the caret, whose ink would otherwise add to the
  // placeholder's.
  game.key(Key::Return);
  EXPECT_EQ(inkBox(), placeholder);
}

}  // namespace
}  // namespace mirthvale
