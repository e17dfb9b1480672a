#pragma once

#include <optional>

#include "Classes/Record.h"
#include "Classes/Scene/Common/DialogueActionAttribute.h"
#include "Classes/Scene/Common/DialogueBox.h"
#include "Classes/Scene/Common/NameBox.h"
#include "Classes/Scene/Common/PlayerName.h"
#include "Classes/Scene/Common/Typewriter.h"
#include "Classes/Scene/ReadStory/ReadStoryMenu.h"

namespace mirthvale {

/// The reading scene: shows one chapter, a row at a time. Each entry into reading makes a new one.
class ReadStory : public ReadStoryMenu, public Creatable<ReadStory>, public PlayerName {
 public:
  /// The reader picks its chapter and row from the saved status, and shows that row at once.
  [[nodiscard]] static Scene* createScene();
  [[nodiscard]] bool init() override;

  /// Steps on to the next row, unless a popup is up. During a wipe it only speeds that up.
  void nextReadCallBack();
  /// Steps back to the row before the one on screen.
  void lastTimeReadStory();
  /// Asks for a rating at the first row of the third and of the seventh chapter.
  void addRateUsPopup(int line);
  void AllcharacterPicAppear();

  /// `text` with the names given in the story in place of the first of each of their marks.
  [[nodiscard]] static std::string replacePresentName(std::string text);

 private:
  // Set-up and stepping: ReadStory.cpp.
  void initDataAndStatus();
  void addBackground();
  void addDialogueBox();
  void addAutoReadButton();
  void startReadStory(int line);
  /// Folds the menu away; false while a popup owns the touches.
  [[nodiscard]] bool readyToReadOn();
  void checkFeatureStatus();
  static void lookBackApp();
  void autoReadCallback(Button* button);
  /// The reader shows no advertisement, so there is none to load.
  static void loadAd() {}
  [[nodiscard]] bool hasRow(int line) const { return line >= 0 && line < std::ssize(rows); }
  /// "null" for a row that does not exist.
  [[nodiscard]] std::string cell(int line, std::string_view column) const;

  // The columns of a row: ReadStoryColumns.cpp.
  void presentPictures(int line);
  void backgroundControl(int line);
  void setBackgroundPc();
  static void rememberBackground(const std::string& name);
  [[nodiscard]] static std::string backgroundPath(const std::string& name);
  void fadeCharacters(const Phase& fade);
  void characterControl(int line);
  void characterPicControl(int line);
  void showFigure(Sprite* figure, const std::string& name, float across);
  void propsPicControl(int line);
  void soundEffectControl(int line);
  void backgroundMusicControl(int line);

  // The dialogue, with its choices and conditional rows: ReadStoryDialogue.cpp.
  void dialogueControl(int line);
  [[nodiscard]] std::string dialogueOf(int line) const;
  /// Unlike a chat, the dialogue box can show every character of a text.
  [[nodiscard]] static std::string clearOhterChar(std::string text) { return text; }
  void clearLastReadStatus() { dialogueUnits.clear(); }
  [[nodiscard]] std::optional<std::string> fakeChoiceDialogueControl(std::string text);
  [[nodiscard]] bool fakeChoiceSelectControl(const std::string& text);
  void fakeChoiceSelectDeal(const std::string& text);
  void showFakeChoice();
  [[nodiscard]] Layer* createChoiceLayer(const Texts& options);
  void fakeChoiceOkCAllBack(Button* button);
  void closeFakeChoiceLayer();
  void startReadDialogue(const std::string& text);
  void storyWordAction();
  void StartReadDialogueDely();

  // Feature codes and the flow of chapters: ReadStoryFeatures.cpp.
  void featureControl(int line);
  void raiseFeatureFlag();
  void openFeature(Node* scene, int zOrder, const char* logLine = nullptr);
  void openComic(const std::string& code);
  void goToLine(const std::string& code);
  void openChatList(const std::string& code);
  void openChat(const std::string& code);
  [[nodiscard]] static bool isOptionalChatOpen(std::string_view code);
  void openMusicChoice(const std::string& code);
  void openNaming(const std::string& code);
  void openPropChoice(const std::string& code);
  void openQuiz(const std::string& code);
  void openLetter(const std::string& code);
  void openCall(const std::string& code);
  void openBlackScene(const std::string& code);
  void openIntroduction(const std::string& code);
  void changeChapter(const std::string& code);
  void returnToChapter(const std::string& code);
  void endStory(const std::string& code);
  void shakeDialogueBox(const std::string& code);
  void shakeBackground(const std::string& code);
  void shakeOneSprite(Sprite* sprite);
  static void shakeOneSpriteCallback();
  void closeEyes(const std::string& code);
  void openEyes(const std::string& code);
  void delayTime();
  void openInterlude(const std::string& code);
  void openContinuePopup(const std::string& code);
  void openMoreStories(const std::string& code);
  [[nodiscard]] bool handOffToLoading(const char* task);

  Sprite* backgroundSprite = nullptr;
  DialogueBox* dialogueBox = nullptr;
  Sprite* characterSprite = nullptr;
  Sprite* leftCharacterSprite = nullptr;
  Sprite* rightCharacterSprite = nullptr;
  Sprite* propSprite = nullptr;
  NameBox* speakerBox = nullptr;
  Typewriter* typewriter = nullptr;
  DialogueActionAttribute wordAttr;

  int chapterCode = 0;
  Records rows;
  /// The row that was stepped last, and the one that the next step reads.
  int currentLine = 0;
  int nextLine = 0;
  /// The row whose feature code was dispatched last.
  int featureLine = 0;
  /// The row being stepped opened a feature, which stands in for its pictures and its dialogue.
  bool featureRunning = false;
  bool conditionalSkipped = false;
  Texts choiceOptions;
  /// The display units of the line on screen.
  Texts dialogueUnits;

  std::string pendingBackgroundPath;
  /// The background has faded out, and its successor is yet to be scheduled.
  bool backgroundChanged = false;
};

}  // namespace mirthvale
