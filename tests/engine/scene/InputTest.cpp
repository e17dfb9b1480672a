/*
 * Sends touches and keys to overlapping listeners and reads from the trace who heard them and in
 * what order. A touch is offered from the front to the back as it begins; those that claim it also
 * hear its end, and one that claims and swallows keeps it from the rest.
 */
#include "tests/support/Stage.h"

namespace mirthvale {
namespace {

class Touches : public Stage {
 protected:
  // SwallowsUnclaimed sets the swallows flag but returns false, which shows that the flag has no
  // effect without a claim.
  enum class Takes { Nothing, Claims, Swallows, SwallowsUnclaimed };

  /// Notes "name" as a touch begins, and "/name" as it ends.
  Node* listener(
      const std::string& name, Takes takes = Takes::Nothing, const Step& then = [] {}) {
    const auto began = [=, this](Vec2) {
      note(name)();
      then();
      return takes == Takes::Claims || takes == Takes::Swallows;
    };
    auto* node = make<Node>();
    node->listen({.touchBegan = began,
                  .touchEnded = [=, this](Vec2) { note("/" + name)(); },
                  .swallows = takes == Takes::Swallows || takes == Takes::SwallowsUnclaimed});
    return node;
  }
};

TEST_F(Touches, GoInReverseDrawingOrder) {
  // Z order 1 puts this in front although it was added first, and -1 puts "behind" under its own
  // parent.
  scene->addChild(listener("top"), 1);
  Node* parent = scene->addChild(listener("parent"));
  parent->addChild(listener("behind"), -1);
  parent->addChild(listener("older"));
  parent->addChild(listener("newer"));
  game.tap({});
  EXPECT_EQ(trace, "top newer older parent behind");
}

TEST_F(Touches, ClaimingAndSwallowingAreSeparate) {
  // The last one added is in front, so the order is a, b, c, d, and c keeps the touch from d.
  put(listener("d", Takes::Claims));
  put(listener("c", Takes::Swallows));
  put(listener("b", Takes::SwallowsUnclaimed));
  put(listener("a", Takes::Claims));
  game.tap({});
  EXPECT_EQ(trace, "a b c /a /c");
}

TEST_F(Touches, ListenerAddedDuringOneWaitsForTheNext) {
  // The new listener lies behind the adder, so it would be next in line if the touch did not keep
  // to the listeners it started with. The second tap adds another, which waits in its turn.
  put(listener("adder", Takes::Claims,
               [this] { scene->addChild(listener("added", Takes::Claims), -1); }));
  game.tap({});
  EXPECT_EQ(takeTrace(), "adder /adder");
  game.tap({});
  EXPECT_EQ(takeTrace(), "adder added /adder /added");
}

TEST_F(Touches, RemovedNodesHearNoMoreOfOne) {
  Node* claimant = put(listener("claimant", Takes::Claims));
  Node* popup = put(listener("popup", Takes::Claims));
  // Closing removes the popup before its own turn comes, and the touch goes on to the claimant
  // behind it.
  popup->addChild(listener("close", Takes::Claims, [popup] { popup->removeFromParent(); }));
  director().input().touchBegan({});
  claimant->removeFromParent();
  // The removed nodes are destroyed in this frame, so the touch must have let go of them by the
  // next move.
  game.frame();
  director().input().touchMoved({});
  director().input().touchEnded({});
  EXPECT_EQ(trace, "close claimant");
}

TEST_F(Touches, OneThatAPauseInterruptsNeverEnds) {
  put(listener("held", Takes::Claims));
  director().input().touchBegan({});
  director().pause();
  director().resume();
  director().input().touchEnded({});
  EXPECT_EQ(trace, "held");
}

TEST_F(Touches, KeysGoDownTheSameOrderUntilOneIsKept) {
  for (const std::string name : {"bottom", "keeper", "top"}) {
    put(make<Node>())->listen({.keyReleased = [=, this](Key key) {
      if (key == Key::Back) note(name)();
      // Returning true keeps the key, so "bottom" never hears it.
      return name == "keeper";
    }});
  }
  game.key(Key::Back);
  EXPECT_EQ(trace, "top keeper");
}

}  // namespace
}  // namespace mirthvale
