#pragma once

#include "Classes/Scene/Common/Screen.h"
#include "engine/ui/ScrollView.h"

namespace mirthvale {

/// The home screen's overlay in a debug build: a button for each of the two debug logs, which
/// opens it on a white page. A tap in the upper left corner brings the buttons back to close it.
class DebugLayer : public Screen, public Creatable<DebugLayer> {
 public:
  [[nodiscard]] bool init() override;

  /// Both log views tell the overlay when they scroll; it has nothing to do then.
  void scrollViewDidScroll(ScrollView* /*view*/) {}

 private:
  struct LogView {
    ScrollView* scrollView = nullptr;
    Label* label = nullptr;

    [[nodiscard]] bool isOpen() const { return scrollView->isVisible(); }
  };

  void addLogButton(const char* title, Fraction place, void (DebugLayer::*handler)(Button*));
  /// `margin` is the share of the window left free at each side, and above the text.
  [[nodiscard]] LogView addLogView(int kind, Fraction margin);

  void showFirebaseDebugView(Button* button);
  void showAdDebugView(Button* button);
  void toggle(const LogView& view);
  bool onTouchBegan(Vec2 point);
  void onTouchMoved(Vec2 /*point*/) {}
  void onTouchEnded(Vec2 /*point*/) {}

  Sprite* debugBackground = nullptr;
  Menu* debugMenu = nullptr;
  LogView fireView;
  LogView adView;
};

}  // namespace mirthvale
