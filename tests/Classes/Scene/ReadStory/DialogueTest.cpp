#include "Classes/Scene/ReadStory/ReadStoryAttribute.h"
#include "tests/support/Playtest.h"

namespace mirthvale {
namespace {

using Dialogue = Playtest;

// The row that a GO_TO_LINE row returns to is the option whose pieces hold an "A", where the
// piece right after a label is not looked at.
TEST_F(Dialogue, AnOptionThatHoldsAnAIsWhereAGoToLineRowReturns) {
  const std::map<std::string, bool> options{
      {"[A]Tea", true},    {"[B]Apple", false},   {"[Apple]", true},      {"[B]Milk[Apple]", true},
      {"[B]Tea[A]", true}, {"[B]A[C]Tea", false}, {"Ask [B]Milk", false},
  };
  launch();
  for (const auto& [option, returnsHere] : options) {
    ReadStoryAttribute::setGoToLine(7);
    read({say("So?"), say(option), say("After.")});
    next();
    EXPECT_EQ(ReadStoryAttribute::getGoToLine(), returnsHere ? 1 : 7) << option;
  }
}

}  // namespace
}  // namespace mirthvale
