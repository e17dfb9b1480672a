#pragma once

#include <functional>

#include "Classes/Scene/Common/Screen.h"

namespace mirthvale {

// The two common panels: one with a band for a title, and one without.
inline constexpr const char* kSmallPanel = "iap_popup.png";
inline constexpr const char* kPlainPanel = "popup_no_title.png";
inline constexpr Fraction kCloseCrossAt{0.925f, 0.94f};
/// Where the message of a panel without a title stands.
inline constexpr ByLayout<Fraction> kMessageAt{.phone = {0.5f, 0.56f}, .tablet = {0.5f, 0.57f}};

/// A panel over a dimmed screen, with buttons that all answer in the same way.
class PopupLayer : public Screen {
 protected:
  /// The backdrop and the panel, which pops, with the opening sound.
  void openPanel(const std::string& picture, Fraction place);
  /// The same, still and silent.
  void addPanel(const std::string& picture, Fraction place);

  /// White, in the panel's top band.
  Label* addTitle(const std::string& text, float widthShare, Fraction place);
  /// The popup's message.
  Label* addContent(const std::string& text, float widthShare, Fraction place,
                    ByLayout<float> fontSize = {.phone = 50, .tablet = 70});

  template <class T>
  Button* addButton(const std::string& picture, Fraction place, void (T::*handler)(Button*)) {
    return mirthvale::addButton(buttonMenu(), picture, place,
                                std::bind_front(handler, static_cast<T*>(this)));
  }

  /// Answers a press: the button pops and clicks, and `work` runs after `wait`. From then on the
  /// popup is busy, and further presses return false and do nothing.
  template <class T>
  bool press(Button* button, void (T::*work)(), Seconds wait = 0.4) {
    return beginPress(button, std::bind_front(work, static_cast<T*>(this)), wait);
  }
  /// The same, and the screens below have their touches back from the press on.
  template <class T>
  bool pressAndRelease(Button* button, void (T::*work)(), Seconds wait = 0.4) {
    const bool isAccepted = press(button, work, wait);
    if (isAccepted) flags().setSubTouchSign(false);
    return isAccepted;
  }
  /// The same, for a button whose work leaves the reader: until the scene has changed, the popup
  /// keeps every touch and key from it, so that nothing steps the story on its way out.
  template <class T>
  bool pressToLeave(Button* button, void (T::*work)(), Seconds wait = 0.4) {
    const bool isAccepted = pressAndRelease(button, work, wait);
    if (isAccepted) takeEveryTouchAndKey();
    return isAccepted;
  }

  /// Removes the popup, with the closing sound.
  void dismiss();

  Sprite* backdrop = nullptr;
  Sprite* panel = nullptr;
  /// Made with the first button, under the texts, unless the popup has made its own.
  Menu* menu = nullptr;
  bool busy = false;

 private:
  [[nodiscard]] Menu* buttonMenu();
  bool beginPress(Button* button, Step work, Seconds wait);
};

}  // namespace mirthvale
