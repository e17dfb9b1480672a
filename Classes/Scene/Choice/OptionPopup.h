#pragma once

#include <vector>

#include "Classes/Record.h"
#include "Classes/Scene/Choice/OptionList.h"
#include "Classes/Scene/Common/PopupLayer.h"

namespace mirthvale {

/// A title over a column of buttons, one for each option of a table's row: what the choice of a
/// prop and the choice of music share.
class OptionPopup : public PopupLayer {
 public:
  struct Look {
    Fraction panelAt;
    TextStyle title;
    ByLayout<float> titleTop;
    const char* buttonPicture;
    int firstTag;
    /// The first button's top and the distance to the next, as shares of the panel's height.
    ByLayout<float> firstTop;
    ByLayout<float> spacing;
    ByLayout<float> optionSize;
    /// As a share of the button's height.
    ByLayout<float> optionHeight;
  };

  /// False when the row has no option.
  [[nodiscard]] bool init() override;

  void setTitle(const std::string& text) { titleLabel->setText(text); }
  void setContentA(const std::string& text) { setContent(0, text); }
  void setContentB(const std::string& text) { setContent(1, text); }
  void setContentC(const std::string& text) { setContent(2, text); }
  void setContentD(const std::string& text) { setContent(3, text); }

 protected:
  OptionPopup(const Look& look, const Record& record);

  /// An option has been pressed.
  virtual void optionPressed() {}
  /// A moment later; the panel is gone.
  virtual void willDisPlayPro(const Option& chosen) = 0;

 private:
  [[nodiscard]] static std::vector<Option> processingProData(const Record& record);
  void createTestBg();
  void settingPro();
  void setContent(std::size_t index, const std::string& text);
  void isChoose(Button* button);
  void removePopuBg();

  Look look;
  std::string title;
  std::vector<Option> options;
  Label* titleLabel = nullptr;
  std::vector<Label*> contents;
  int chosenTag = 0;
};

}  // namespace mirthvale
