#pragma once

#include "Classes/Scene/Choice/OptionPopup.h"
#include "Classes/Scene/Common/FeatureTable.h"

namespace mirthvale {

/// The choice of a prop. Its letter becomes the face choice, and its picture is shown until a tap.
class ChooseProps : public OptionPopup, public Creatable<ChooseProps> {
 public:
  /// Shows the first of `records`.
  explicit ChooseProps(const Records& records);

  [[nodiscard]] static std::string FielManagementPathProps(const std::string& name) {
    return commonPicture("feature/props/" + name);
  }

 private:
  void willDisPlayPro(const Option& chosen) override;
  void disPlayPro();
  void addOnTouchBegan();
  bool onTouchBegan(Vec2 point);

  std::string chosenPic;
};

/// The table of prop choices.
class PropData : public FeatureTable, public Singleton<PropData> {
 public:
  PropData() : FeatureTable("Choose Props.json", {"Code", "Title", "Options", "id"}) {}

  [[nodiscard]] Records getCurrentPropData(const std::string& code) const {
    return allWithCode(rows(), code);
  }
  [[nodiscard]] ChooseProps* createPropLayer(const std::string& code) const {
    return ChooseProps::createLayer(getCurrentPropData(code));
  }
};

}  // namespace mirthvale
