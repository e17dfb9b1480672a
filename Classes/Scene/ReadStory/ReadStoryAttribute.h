#pragma once

#include <string>

#include "Classes/Singleton.h"

namespace mirthvale {

/// How the next reader is entered and which chapter it reads. All of it is saved.
class ReadStoryAttribute : public Singleton<ReadStoryAttribute> {
 public:
  // The three statuses: from the first row of a new game, from the saved row, or from the first
  // row of the saved chapter.
  [[nodiscard]] static std::string isNewGame() { return "newgame"; }
  [[nodiscard]] static std::string isResumeGame() { return "resumegame"; }
  [[nodiscard]] static std::string isNextGame() { return "nextgame"; }
  [[nodiscard]] static std::string getGameSelectStatus();
  static void setGameSelectStatus(const std::string& status);

  static void setChapterMsg(int code);
  /// The saved chapter; 0 when there is none.
  [[nodiscard]] static int getResumeGameChapterMsg();
  /// Saves the first chapter and returns it.
  static int getNewGameChapterMsg();

  [[nodiscard]] static int getLastChapter();
  static void setLastChapter(int code);

  /// The row of the last choice, to which a GO_TO_LINE row returns.
  [[nodiscard]] static int getGoToLine();
  static void setGoToLine(int line);
};

/// Remembers the text of the option that was pressed last in an in-text choice.
class FakeChoiceData : public Singleton<FakeChoiceData> {
 public:
  [[nodiscard]] const std::string& getFakeChoiceData() const { return fakeChoice; }
  void setFakeChoiceData(const std::string& text) { fakeChoice = text; }

 private:
  std::string fakeChoice;
};

}  // namespace mirthvale
