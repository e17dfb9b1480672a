#pragma once

#include <array>

#include "Classes/Scene/Common/FeatureTable.h"
#include "Classes/Scene/Common/Screen.h"
#include "Classes/Scene/Quiz/Question.h"

namespace mirthvale {

/// A quiz. Each question is answered by a press, shows which option was right, and is explained at
/// the next tap. Nothing is stored, and a wrong answer costs nothing.
class TestView : public Screen, public Creatable<TestView> {
 public:
  /// `code` is the quiz's feature code, after which its picture is named.
  TestView(std::string code, const Records& records);
  /// False when there is no question.
  [[nodiscard]] bool init() override;

  [[nodiscard]] Layer* getTestLayer() { return this; }

  // Each sets a text of the popup that is up, and does nothing when that has no such text.
  void setTitle(const std::string& text) const { setText(labels.title, text); }
  void setContentA(const std::string& text) const { setText(labels.options[0], text); }
  void setContentB(const std::string& text) const { setText(labels.options[1], text); }
  void setContentC(const std::string& text) const { setText(labels.options[2], text); }
  void setContentD(const std::string& text) const { setText(labels.options[3], text); }
  void setContentA11(const std::string& text) const { setText(labels.marked[0], text); }
  void setContentB11(const std::string& text) const { setText(labels.marked[1], text); }
  void setContentC11(const std::string& text) const { setText(labels.marked[2], text); }
  void setContentD11(const std::string& text) const { setText(labels.marked[3], text); }
  void setExplainContent(const std::string& text) const { setText(labels.explanation, text); }

  /// Any text but "A" to "D" makes every option wrong.
  void setRightChoose(const std::string& letter);

 private:
  using OptionLabels = std::array<Label*, 4>;
  struct Labels {
    Label* title = nullptr;
    OptionLabels options{};
    /// Those of the right and wrong boxes that cover the first ones after the answer.
    OptionLabels marked{};
    Label* explanation = nullptr;
  };

  [[nodiscard]] static std::vector<Question> processingData(const Records& records);
  static void setText(Label* label, const std::string& text);
  [[nodiscard]] const Question& question() const { return questions[questionIndex]; }

  void ask();
  void createTestBg1();
  void settingQuz();
  void isChoose(Button* box);
  void settingQuz11() const { fillOptions(labels.marked); }

  void showExplain();
  void createTestBg2();
  void delayTime1();
  void leaveExplanation();

  /// In place of the one that is up.
  void openPopup(int tag);
  [[nodiscard]] OptionLabels addOptionBoxes(int zOrder);
  [[nodiscard]] const char* boxPicture(int tag) const;
  void fillOptions(const OptionLabels& optionLabels) const;
  /// Runs `step` at a tap anywhere, until the listeners are removed.
  void onTap(void (TestView::*step)());

  /// The code of the quiz, after which the picture of each of its popups is named.
  std::string feature_id;
  std::vector<Question> questions;
  std::size_t questionIndex = 0;
  bool answered = false;
  /// The tag of the right option's box; 0 for none.
  int rightTag = 0;
  Sprite* popup = nullptr;
  Labels labels;
};

/// The table of quizzes, a row to a question.
class Test : public FeatureTable, public Singleton<Test> {
 public:
  Test()
      : FeatureTable(
            "Quiz.json",
            {"Code", "Title", "Options", {"Correct_Answers", "Correct Answer"}, "Explaination"}) {}

  [[nodiscard]] Records getCurrentQuizData(const std::string& code) const {
    return allWithCode(rows(), code);
  }
  [[nodiscard]] TestView* createQuizLayer(const std::string& code) const {
    return TestView::createLayer(code, getCurrentQuizData(code));
  }
};

}  // namespace mirthvale
