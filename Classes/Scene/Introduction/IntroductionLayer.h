#pragma once

#include "Classes/Scene/Common/FeatureTable.h"
#include "Classes/Scene/Common/Screen.h"

namespace mirthvale {

/// Presents a character beside a card about them. One tap puts the card away and the next ends the
/// scene; each is taken only after a pause, so that a player who taps along does not miss it.
class IntroductionLayer : public Screen, public Creatable<IntroductionLayer> {
 public:
  explicit IntroductionLayer(Record record) : record(std::move(record)) {}
  /// False for an empty record.
  [[nodiscard]] bool init() override;

 private:
  void displayIntroductionLayer();
  void gotoNext();
  void infoPopupRemove();
  void infoPopupRemove11();
  void runMoveCharaterPic();
  void addOntouchIntroductionLayer();
  bool onTouchBegan(Vec2 point);

  /// The point on the dialogue box's top edge at the share `across` of the window's width.
  [[nodiscard]] Vec2 onDialogueBox(float across) const;

  Record record;
  Sprite* characterPic = nullptr;
  Sprite* infoCard = nullptr;
  float bannerOffset = 0;
};

/// The table of introductions.
class IntroductionData : public FeatureTable, public Singleton<IntroductionData> {
 public:
  IntroductionData()
      : FeatureTable("Introduction.json", {"Feature_Code", "Character_Pic", "Info"}) {}

  [[nodiscard]] Record getCurrentInfoData(const std::string& code) const {
    return firstWithCode(rows(), code, "Feature_Code");
  }
  [[nodiscard]] IntroductionLayer* createIntroductLayer(const std::string& code) const {
    return IntroductionLayer::createLayer(getCurrentInfoData(code));
  }
};

}  // namespace mirthvale
