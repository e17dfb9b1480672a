#pragma once

#include <vector>

#include "Classes/Record.h"
#include "Classes/Scene/Common/DialogueBox.h"
#include "Classes/Scene/Common/Screen.h"
#include "Classes/Scene/Letter/LetterSheet.h"

namespace mirthvale {

/// A letter with blanks. A tap on a blank offers its answers, any of which will do; when all are
/// filled, a popup breaks the letter off and it flies away.
class PostAds : public Screen, public Creatable<PostAds> {
 public:
  explicit PostAds(std::string code) : code(std::move(code)) {}

  /// False when the table has no such letter, or the letter no blank.
  [[nodiscard]] bool init() override;

  /// The letter's "Title", "Prompt", "Content" and "Options"; empty when there is none.
  [[nodiscard]] static Record AnalysisJson(const std::string& code);
  /// The units of the letter's text.
  [[nodiscard]] static Texts contentFormate(const Record& record);
  /// The answer groups, in the order of the blanks.
  [[nodiscard]] static Texts writeFormate(const Record& record);
  [[nodiscard]] static std::vector<int> getAnswerVecLen(const Texts& groups);
  /// `text` without its first line feed.
  [[nodiscard]] static std::string clearOtherChar(std::string text);
  static void labelAction(Label* label) { pop(label); }

 private:
  struct Blank {
    /// The lower left corner of its box.
    Vec2 corner;
    Texts options;
    Label* answer = nullptr;
    /// One of its options has been chosen, if only an empty one.
    bool isAnswered = false;

    /// One that offers nothing, or lies where no tap reaches it, counts as filled.
    [[nodiscard]] bool isFilled() const { return options.empty() || !answer->text().empty(); }
  };

  void addPrompt();
  void addBlanks(const Texts& groups);
  void startSureCallback(Button* button);

  bool onTouchBegan(Vec2 point);
  void openBlank(std::size_t index);
  void addOption(const std::string& text, int index);
  void menuAction(Node* node);
  void menuAction11() { busy = false; }
  void choiceMenuCallback(const std::string& chosenText);
  void removeLable00();
  [[nodiscard]] std::optional<std::size_t> firstUnansweredBlank() const;

  void completeIfFilled();
  void writAll();
  void closeThisLayer();
  void removeFurture() { handBackToReader(); }

  std::string code;
  std::vector<Blank> blanks;
  std::size_t currentBlank = 0;

  /// Option buttons are popping in.
  bool busy = false;
  bool completed = false;
  /// The closing popup has been answered.
  bool isPostWeb = false;

  Sprite* backdrop = nullptr;
  Sprite* promptPanel = nullptr;
  LetterSheet* letter = nullptr;
  DialogueBox* inputBox = nullptr;
  Menu* optionMenu = nullptr;
  /// Null unless an answer is on its way to its blank.
  Label* flyingAnswer = nullptr;
};

}  // namespace mirthvale
