#pragma once

#include "Classes/Scene/Comic/ComicLayout.h"
#include "Classes/Scene/Common/FeatureTable.h"
#include "Classes/Scene/Common/Screen.h"

namespace mirthvale {

/// A page of four panels, which slide in a tap at a time while the music rests. Where the row names
/// fewer strips, blank panels follow the last one by themselves.
class ComicEffect : public Screen, public Creatable<ComicEffect> {
 public:
  explicit ComicEffect(const Record& record);
  [[nodiscard]] bool init() override;

  /// The empty name stands for the blank panel.
  [[nodiscard]] static std::string FielManagementPathComic(const std::string& name);

  /// While it is set, a tap brings no panel.
  [[nodiscard]] bool getTouchBeganLock() const { return touchBeganLock; }
  void setTouchBeganLock(bool isLocked) { touchBeganLock = isLocked; }

 private:
  [[nodiscard]] static Texts processingMicData(const Record& record);
  void addPanels();

  void scheduleNextPanel(Seconds wait);
  // The arrival of each panel.
  void picWillBeDisplay();
  void moveSecondPic() { slideIn(1); }
  void moveThirdPic() { slideIn(2); }
  void moveFourPic();
  void slideIn(std::size_t panel);
  void playComicSoundEffect(std::size_t panel);
  void playDesignationSound(std::size_t panel) const;

  void addOnTouchBegan00();
  bool onTouchBegan00(Vec2 point);
  void setTouchBeganUnlock() { setTouchBeganLock(false); }
  void addOnTouchBegan();
  bool onTouchBegan(Vec2 point);

  /// File names by panel; each list may be shorter or longer than the page.
  Texts strips;
  Texts panelSounds;
  PerPanel<Sprite*> panels{};
  /// How many panels have started to arrive.
  std::size_t shownCount = 0;
  /// Each panel brings the next without a tap.
  bool autoAdvance = false;
  bool touchBeganLock = false;
};

/// The table of comics.
class ComicData : public FeatureTable, public Singleton<ComicData> {
 public:
  ComicData() : FeatureTable("Comics.json", {"Code", "Strips", "Sound"}) {}

  [[nodiscard]] Record getCurrentComicData(const std::string& code) const {
    return firstWithCode(rows(), code);
  }
  /// A code without a row gives a blank page.
  [[nodiscard]] ComicEffect* createQuizLayer(const std::string& code) const;
};

}  // namespace mirthvale
