/*
 * Lets an opener change the title and content through setters that pass straight to two labels.
 * The derived popup makes those labels in its `init`, as PopupForSmall does, so the setters may be
 * called only after that.
 */
#pragma once

#include "Classes/Scene/Common/PopupLayer.h"

namespace mirthvale {

/// A popup whose title and content its opener fills in.
class TitledPopup : public PopupLayer {
 public:
  void setTitle(const std::string& text) { titleLabel->setText(text); }
  void setTitleSize(float fontSize) { titleLabel->setFontSize(fontSize); }
  // Labels made by `addTitle` are children of the panel, so this position is measured in the
  // panel, not in the window.
  void setTitlePosition(Vec2 position) { titleLabel->setPosition(position); }
  void setTitleColor(Color color) { titleLabel->setColor(color); }

  void setContent(const std::string& text) { contentLabel->setText(text); }
  void setContentSize(float fontSize) { contentLabel->setFontSize(fontSize); }
  void setContentPosition(Vec2 position) { contentLabel->setPosition(position); }
  void setContentColor(Color color) { contentLabel->setColor(color); }

 protected:
  Label* titleLabel = nullptr;
  Label* contentLabel = nullptr;
};

}  // namespace mirthvale
