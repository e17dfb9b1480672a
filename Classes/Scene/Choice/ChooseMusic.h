#pragma once

#include "Classes/Scene/Choice/OptionPopup.h"
#include "Classes/Scene/Common/FeatureTable.h"

namespace mirthvale {

/// The choice of the story's music. The reader goes on from the press, while the popup closes.
class ChooseMusic : public OptionPopup, public Creatable<ChooseMusic> {
 public:
  explicit ChooseMusic(const Record& record);

 private:
  void optionPressed() override { flags().FeatureNotRuning(); }
  void willDisPlayPro(const Option& chosen) override;
  void disPlayMusic();

  std::string chosenMusic;
};

/// The table of music choices.
class ChooseMusicData : public FeatureTable, public Singleton<ChooseMusicData> {
 public:
  ChooseMusicData() : FeatureTable("Music.json", {"Code", "Title", "Options", "id"}) {}

  [[nodiscard]] Record getCurrentPropData(const std::string& code) const {
    return firstWithCode(rows(), code);
  }
  [[nodiscard]] ChooseMusic* createPropLayer(const std::string& code) const {
    return ChooseMusic::createLayer(getCurrentPropData(code));
  }
};

}  // namespace mirthvale
