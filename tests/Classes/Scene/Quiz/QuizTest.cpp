/*
 * Checks how quiz options are lettered, then plays quizzes from a written table. A question takes
 * one answer, marks the boxes of its options, and after a tap aside and a pause gives way to its
 * explanation; a further tap aside leads to the next question of the same code, or back to the
 * story.
 */
#include "Classes/Scene/Quiz/Question.h"
#include "engine/gfx/Sprite.h"
#include "tests/support/FeaturePlaytest.h"

namespace mirthvale {
namespace {

TEST(QuizOptions, AreLetteredByTheirLine) {
  // The letter comes from the line's place, not its label: [Z] on the first line gives A. Text
  // starts after the first ], a line without one stays as it is, and a fifth line is dropped.
  const std::vector<std::pair<std::string, Texts>> cases{
      {"[A]Yes\n[B]No\n", {"A.Yes", "B.No"}},
      {"[Z]a]b\nplain\n\n]\n[E]fifth", {"A.a]b", "plain", "", "D."}},
      {"", {""}},
  };
  for (const auto& [lines, options] : cases) EXPECT_EQ(parseQuizOptions(lines), options) << lines;
}

class Quiz : public FeaturePlaytest {
 protected:
  /// The picture of the topmost box that reads `text`.
  static std::string boxOf(const std::string& text) {
    // The text must hang directly under a Sprite, or the cast gives null.
    const auto* box = dynamic_cast<const Sprite*>(find(text).node->parent());
    // Without a slash rfind gives npos, and adding 1 wraps to 0, which keeps the whole path.
    return box->picture().substr(box->picture().rfind('/') + 1);
  }
  static bool isBeside(const std::string& mark, const std::string& text) {
    const Rect box = find(text).node->parent()->windowBox();
    const Rect sign = find(mark).box;
    return sign.x > box.right() && std::abs(sign.centre().y - box.centre().y) < 1;
  }
};
ON_BOTH_LAYOUTS(Quiz);

constexpr const char* kRightBox = "quiz_box_right.png";
constexpr const char* kWrongBox = "quiz_box_error.png";

Row question(const std::string& title, const std::string& options, const std::string& answer) {
  return {{"Code", "QUIZ_1"},
          {"Title", title},
          {"Options", options},
          {"Correct_Answers", answer},
          {"Explaination", "About " + title}};
}

TEST_P(Quiz, MarksAndExplainsEachQuestionOfItsCodeInTurn) {
  // QUIZ_10 begins with QUIZ_1, so its row shows that the whole code has to match.
  writeScript("Quiz.json", {question("Cats?", "[A]Yes\n[B]No\n[C]Maybe", "B"),
                            question("Other?", "[A]Yes", "A").with("Code", "QUIZ_10"),
                            question("Boats?", "[A]1\n[B]2\n[C]3\n[D]4", "D")});
  enter("QUIZ_1");
  wait(1);
  tapAside();
  EXPECT_TRUE(shows("Cats?") && shows("QUIZ_1.png"));
  tap("A.Yes");
  EXPECT_TRUE(isBeside("quiz_cuo.png", "A.Yes"));
  EXPECT_THAT((Texts{boxOf("A.Yes"), boxOf("B.No"), boxOf("C.Maybe")}),
              ElementsAre(kWrongBox, kRightBox, kWrongBox));

  tapAside();
  EXPECT_FALSE(shows("Cats?") || shows("A.Yes"));
  // The tap at 1.9 s is too early to dismiss anything; the explanation stands at 2.1 s.
  wait(1.9);
  tapAside();
  wait(0.2);
  EXPECT_TRUE(shows("About Cats?") && shows("QUIZ_1.png"));
  tapAside();
  wait(1);
  EXPECT_EQ(boxOf("D.4"), "quiz_box.png");
  tap("D.4");
  EXPECT_TRUE(isBeside("quiz_dui.png", "D.4"));

  // A second press is a tap like any other, and no second answer.
  tap("A.1");
  wait(2.1);
  EXPECT_TRUE(shows("About Boats?"));
  EXPECT_FALSE(hasReadOn());
  tapAside();
  expectNextLine();
  EXPECT_FALSE(shows("quiz_popup.png") || shows("touming_bg.png"));
  // Three sounds for each question: it opens, is answered, and its explanation opens.
  EXPECT_THAT(heard(), ElementsAre("popup-open.mp3", "click.mp3", "popup-open.mp3",
                                   "popup-open.mp3", "click.mp3", "popup-open.mp3"));
}

TEST_P(Quiz, AnAnswerThatIsNotExactlyALetterMakesEveryOptionWrong) {
  Rows table;
  // The rows share one code, so a single visit asks all four in this order.
  for (const char* answer : {"a", "A.", "AB", ""}) {
    // No picture is named after this code.
    table.push_back(question("Why?", "[A]Because", answer).with("Code", "QUIZ_9"));
  }
  writeScript("Quiz.json", table);
  enter("QUIZ_9");
  for (const Row& row : table) {
    SCOPED_TRACE(row.cells.at("Correct_Answers"));
    wait(1);
    tap("A.Because");
    EXPECT_TRUE(shows("quiz_cuo.png"));
    EXPECT_EQ(boxOf("A.Because"), kWrongBox);
    tapAside();
    wait(2.1);
    tapAside();
  }
  EXPECT_TRUE(hasReadOn());
}

}  // namespace
}  // namespace mirthvale
