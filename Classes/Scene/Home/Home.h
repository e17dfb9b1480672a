#pragma once

#include "Classes/Scene/Common/MainScreen.h"

namespace mirthvale {

/// The title screen. When a new game has been asked for, it is the backdrop of the naming popup.
class Home : public MainScreen, public Creatable<Home> {
 public:
  [[nodiscard]] static Scene* createScene();
  [[nodiscard]] bool init() override;

 private:
  static void resetSharedState();
  void addButtons();
  void addChapterChooser();
  void beginNaming();

  void titleDisplay();
  void buttonDisplay();
  void shake();
  static void lookBackApp();

  /// Whether a tap on `button` counts; if so it is answered, and `step` runs after `wait`.
  bool accept(Button* button, Seconds wait, void (Home::*step)());
  void resumeCallback(Button* button);
  void resumeCallback11();
  void newGameCallback(Button* button);
  void newGameCallback11();
  /// More stories.
  void icon003Callback(Button* button);
  void privacyPolicyCallBack(Button* button);
  void addPrivacyPolicyLayer();
  /// The debug chooser's toggle.
  void icon002Callback(Button* button);
  static void choiceChapterCallback(Button* button);

  Sprite* background = nullptr;
  Sprite* title = nullptr;
  Menu* menu = nullptr;
  Button* resumeButton = nullptr;
  Button* newGameButton = nullptr;
  Button* privacyButton = nullptr;
  Button* moreStoriesButton = nullptr;
  Menu* chooser = nullptr;
  bool isNaming = false;
};

}  // namespace mirthvale
