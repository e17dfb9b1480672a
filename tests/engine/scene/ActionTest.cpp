/*
 * Runs actions on a node and checks where it stands after a stretch of game time. An action is a
 * list of phases played one after another, once or repeatedly, and several can run on a node
 * together.
 */
#include "tests/support/Stage.h"

namespace mirthvale {
namespace {

class Actions : public Stage {
 protected:
  void expectAt(Vec2 position) const {
    EXPECT_NEAR(node->position().x, position.x, 0.01);
    EXPECT_NEAR(node->position().y, position.y, 0.01);
  }

  Node* node = put(make<Node>());
};

TEST_F(Actions, MovesAddUpWithEachOtherAndWithAPositionSetMeanwhile) {
  node->run({moveBy(1, {100, 0})});
  node->run({moveTo(1, {0, 40})});
  game.wait(0.5);
  expectAt({50, 20});
  // Half of both moves is still to come, and it is added to the new position: 1000 + 50 and 1000 +
  // 20.
  node->setPosition({1000, 1000});
  game.wait(1);
  expectAt({1050, 1020});
}

TEST_F(Actions, MoveToAPointMeasuresFromWhereItsPhaseStarts) {
  // The second phase starts at (30, 0), so it moves by (-20, 10).
  node->run({moveBy(0.5, {30, 0}), moveTo(0.5, {10, 10})});
  game.wait(1);
  expectAt({10, 10});
}

TEST_F(Actions, PhasesShorterThanAFrameLoseNoTime) {
  // A round takes 0.01 seconds, less than a frame, so time left over within a frame must pass to
  // the next phase or round: 0.5 seconds make 50 rounds.
  node->run({moveBy(0.004, {1, 0}), delay(0.006)}, 100);
  game.wait(0.5);
  expectAt({50, 0});
  game.wait(2);
  expectAt({100, 0});
}

TEST_F(Actions, EndlessActionThatTakesNoTimePlaysOnceAFrame) {
  node->run({moveBy(0, {1, 0})}, kForever);
  game.wait(0.5);
  expectAt({30, 0});
}

TEST_F(Actions, ScaleTurnAndFadePassThroughTheMiddleToTheirEnds) {
  node->setScale(0.5f);
  node->run({scaleBy(1, 3), scaleTo(1, 1)});
  node->run({rotateTo(1, 360)}, kForever);
  node->run({fadeOut(1), fadeIn(1)});
  game.wait(0.5);
  EXPECT_NEAR(node->scale().x, 1, 1e-4);
  EXPECT_NEAR(node->opacity(), 127, 1);
  game.wait(0.5);
  EXPECT_NEAR(node->scale().x, 1.5, 1e-4);
  EXPECT_EQ(node->opacity(), 0);
  // After 2.25 seconds in all the node has made two full turns and a quarter.
  game.wait(1.25);
  EXPECT_EQ(node->scale(), (Vec2{1, 1}));
  EXPECT_EQ(node->opacity(), 255);
  EXPECT_NEAR(node->rotation(), 90, 0.01) << "a repeated turn to 360 keeps turning";
}

TEST_F(Actions, StepMayStopThemAllButNotTheTimers) {
  // Runs inside an action's step, half way through the move. The "old" call after it is dropped,
  // while the action started here still plays.
  const auto stopAll = [&] {
    director().scheduler().stopAllActions();
    node->run({call(note("new"))});
  };
  node->run({moveBy(1, {100, 0})});
  scene->run({delay(0.5), call(stopAll), call(note("old"))});
  node->scheduleOnce("key", 0.8, note("timer"));
  game.wait(1);
  expectAt({50, 0});
  EXPECT_EQ(trace, "new timer");
}

}  // namespace
}  // namespace mirthvale
