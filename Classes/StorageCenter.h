#pragma once

#include <string>

#include "Classes/Singleton.h"

namespace mirthvale {

/// The reading progress. A saved value is on disk when its setter returns, unless a
/// `Store::Batch` is open, and its getter always reads the store.
class StorageCenter : public Singleton<StorageCenter> {
 public:
  /// The branch letter, which picks conditional rows, branch files and endings.
  [[nodiscard]] std::string getFaceChoice() const { return text("storage_facechoice"); }
  void setFaceChoice(const std::string& value) { save("storage_facechoice", value); }
  /// The heroine's name.
  [[nodiscard]] std::string getReadStoryName() const { return text("storage_name"); }
  void setReadStoryName(const std::string& value) { save("storage_name", value); }
  /// The chapter code, in decimal.
  [[nodiscard]] std::string getChapter() const { return text("storage_chapter"); }
  void setChapter(const std::string& value) { save("storage_chapter", value); }
  /// The row at which reading resumes, in decimal.
  [[nodiscard]] std::string getChapterCount() const { return text("storage_chapterCount"); }
  void setChapterCount(const std::string& value) { save("storage_chapterCount", value); }

  // What was last heard and shown.
  [[nodiscard]] std::string getBackgrandMusic() const { return text("storage_music_name"); }
  void setBackgrandMusic(const std::string& value) { save("storage_music_name", value); }
  [[nodiscard]] std::string getBackgrandPic() const { return text("storage_pic_name"); }
  void setBackgrandPicture(const std::string& value) { save("storage_pic_name", value); }
  [[nodiscard]] std::string getCharaterPic() const { return text("storage_charater_pic_name"); }
  void setCharacterPic(const std::string& value) { save("storage_charater_pic_name", value); }
  [[nodiscard]] std::string getpropsPic() const { return text("storage_props_pic_name"); }
  void setpropsPic(const std::string& value) { save("storage_props_pic_name", value); }
  [[nodiscard]] std::string getCharaterName() const { return text("storage_charater_name"); }
  void setCharaterName(const std::string& value) { save("storage_charater_name", value); }
  [[nodiscard]] std::string getCharaterCloseName() const {
    return text("storage_charater_close_name");
  }
  void setCharaterCloseName(const std::string& value) {
    save("storage_charater_close_name", value);
  }
  [[nodiscard]] std::string getMessageList() const { return text("storage_messagelist"); }
  void setMessageList(const std::string& value) { save("storage_messagelist", value); }

  // Which rows of the conversation list have been read.
  [[nodiscard]] bool getIsUpAndDown() const { return flag("storage_isUpAndDown"); }
  void setIsUpAndDown(bool value) { saveFlag("storage_isUpAndDown", value); }
  [[nodiscard]] bool getIsUpAndDown1() const { return flag("storage_isUpAndDown1"); }
  void setIsUpAndDown1(bool value) { saveFlag("storage_isUpAndDown1", value); }
  [[nodiscard]] bool getIsUpAndDown2() const { return flag("storage_isUpAndDown2"); }
  void setIsUpAndDown2(bool value) { saveFlag("storage_isUpAndDown2", value); }
  [[nodiscard]] bool getIsUpAndDown3() const { return flag("storage_isUpAndDown3"); }
  void setIsUpAndDown3(bool value) { saveFlag("storage_isUpAndDown3", value); }

  /// Back to no name and the first row of the first chapter. Nothing else changes.
  void clearStorage();

  // The rest is kept in memory only.

  /// The loading screen leads back home, where the heroine is named.
  [[nodiscard]] bool getGnewGame() const { return newGameRequested; }
  void setGnewGame(bool value) { newGameRequested = value; }
  /// The loading screen was opened by Resume.
  [[nodiscard]] bool getChickTheResumeButton() const { return resumeClicked; }
  void setChickTheResumeButton(bool value) { resumeClicked = value; }
  /// The next reader is a new game's first.
  [[nodiscard]] bool getIntoNewGame() const { return intoNewGame; }
  void setIntoNewGame(bool value) { intoNewGame = value; }
  /// Where the player was asked for a rating: the label of an ending.
  [[nodiscard]] const std::string& getFireBaseRateUs() const { return rateUsContext; }
  void setFireBaseRateUs(const std::string& context) { rateUsContext = context; }

  [[nodiscard]] bool getNoClickList() const { return noClickList; }
  void setNoClickList(bool value) { noClickList = value; }
  [[nodiscard]] bool getUserStareApp() const { return userStartedApp; }
  void setUserStareApp(bool value) { userStartedApp = value; }
  [[nodiscard]] bool getUserBackApp() const { return userBackApp; }
  void setUserBackApp(bool value) { userBackApp = value; }
  [[nodiscard]] bool getBackAppAfterRewardedAds() const { return backAfterRewardedAd; }
  void setBackAppAfterRewardedAds(bool value) { backAfterRewardedAd = value; }
  [[nodiscard]] bool getClickRateUsYesInEndStatus() const { return rateUsYesAtEnd; }
  void setClickRateUsYesInEndStatus(bool value) { rateUsYesAtEnd = value; }
  [[nodiscard]] bool getBackAppIsNo() const { return backAppIsNo; }
  void setBackAppIsNo(bool value) { backAppIsNo = value; }
  [[nodiscard]] bool getBackAppIsNo2() const { return backAppIsNo2; }
  void setBackAppIsNo2(bool value) { backAppIsNo2 = value; }

 private:
  [[nodiscard]] static std::string text(const char* key);
  [[nodiscard]] static bool flag(const char* key);
  static void save(const char* key, const std::string& value);
  static void saveFlag(const char* key, bool value);

  std::string rateUsContext;
  bool newGameRequested = false;
  bool resumeClicked = false;
  bool intoNewGame = false;
  bool noClickList = false;
  bool userStartedApp = false;
  bool userBackApp = false;
  bool backAfterRewardedAd = false;
  bool rateUsYesAtEnd = false;
  bool backAppIsNo = false;
  bool backAppIsNo2 = false;
};

[[nodiscard]] inline StorageCenter& progress() { return *StorageCenter::GetInstance(); }

/// The store's key that is 1 while a story is in progress.
inline constexpr const char* kStoryInProgressKey = "noStartRead";
/// The store's key that is set once the player has touched a name field.
inline constexpr const char* kNameEditedKey = "isChangeName";

}  // namespace mirthvale
