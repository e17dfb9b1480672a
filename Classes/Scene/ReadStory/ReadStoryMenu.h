#pragma once

#include "Classes/Scene/Common/MainScreen.h"

namespace mirthvale {

/// The reader's base: the fold-out menu at the top right, and the more-stories icon under it.
/// Presses do nothing while a feature runs, a popup is up or the buttons are moving.
class ReadStoryMenu : public MainScreen, public Singleton<ReadStoryMenu> {
 public:
  ReadStoryMenu();

  /// Shows the menu.
  [[nodiscard]] bool init() override;
  [[nodiscard]] Layer* getMenuLayer() const { return menuLayer; }

  // The press handlers return whether they acted.
  bool OpenMenu(Button* button);  ///< The toggle.
  bool Menu2(Button* button);     ///< Feedback.
  bool Menu3(Button* button);     ///< Sound on or off.
  bool Menu6(Button* button);     ///< Home.
  void icon001Callback(Button* button);

  // Entries for which the menu has no button at present.
  bool Menu1(Button* button);  ///< Rate us.
  bool Menu4(Button* button);
  [[nodiscard]] bool Menu7Callback(Button* /*button*/) const { return isBlocked(); }

 protected:
  /// Folds the menu, unless it is folded or still moving.
  void foldMenu();

  // What each entry does.
  virtual void OpenMenuControl();
  virtual void Menu1Control();
  virtual void Menu2Control();
  virtual void Menu3Control();
  virtual void Menu4Control();
  virtual void Menu6Control();

 private:
  using Control = void (ReadStoryMenu::*)();

  [[nodiscard]] static bool isBlocked();
  /// Logs the `press`, which counts unless the menu is blocked.
  [[nodiscard]] static bool accepts(const char* press);
  /// The steps that the entries share, once the press has been accepted.
  void choose(Button* button, Control control);
  void openPopup(Screen* popup);

  /// Folds the menu when it is `open`, and unfolds it otherwise.
  void OpenMenuMakeAction(bool open);
  void AllMenuActionForOpen();
  void AllMenuActionForClose();
  void menuRunAction(Button* button);
  void releaseButtonsAfter(Seconds wait);
  void setIsButtonFalse() { buttonBusy = false; }

  void addMoreStoriesIcon(Menu* menu);
  void changeAppIcon();
  void hint2333();
  void fadeIn2333();

  Layer* menuLayer;
  Vec2 menuAnchor;
  Button* toggleButton = nullptr;
  Button* feedbackButton = nullptr;
  Button* soundButton = nullptr;
  Button* homeButton = nullptr;
  Button* moreStoriesIcon = nullptr;
  Sprite* hintSprite = nullptr;
  std::size_t iconIndex = 0;
  bool buttonBusy = false;
  bool menuOpen = false;
};

/// A button with hooks for the steps of a press, all of which do nothing.
class BMenu : public Button {
 public:
  using Button::Button;

  void MenuCallBack(Button* /*button*/) {}
  void MenuSound() {}
  void MenuAction() {}
  virtual void MenuCallControl() {}
};

}  // namespace mirthvale
