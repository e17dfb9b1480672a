#pragma once

#include "Classes/Scene/Common/PopupLayer.h"

namespace mirthvale {

/// Asks at the end of a chapter whether to go on, which it allows only with a network. It is in
/// English on every device.
class ContinueonLayer : public PopupLayer, public Creatable<ContinueonLayer> {
 public:
  [[nodiscard]] bool init() override;
  [[nodiscard]] static std::string enFielManagementPath(const std::string& name);

 private:
  Sprite* addHidden(const char* picture, Fraction place, int zOrder);
  Button* addItem(Menu* menu, const char* picture, Fraction place,
                  void (ContinueonLayer::*handler)(Button*));
  void addErrorPanel();
  /// Brings the panel in.
  void tanchuxiaoguo();

  void continueCallback(Button* button);
  /// The network test.
  void continueCallback12();
  /// Brings the error panel in.
  void continueCallback11();
  void homeCallback(Button* button);
  void homeCallback11();

  Sprite* errorPanel = nullptr;
  Sprite* spinner = nullptr;
  Button* continueItem = nullptr;
  Button* homeItem = nullptr;
  Label* contentLabel = nullptr;
  bool networkFailed = false;
};

}  // namespace mirthvale
