/*
 * Arms timers on nodes and counts or traces their steps as game time passes. A timer belongs to a
 * node and a key; asking again for a key in use alters the running timer at most in its interval.
 * Steps run within frames, as many times as are due.
 */
#include "tests/support/Stage.h"

namespace mirthvale {
namespace {

using Timers = Stage;

TEST_F(Timers, OneShotAskedAgainKeepsItsCountdownAndItsStep) {
  scene->scheduleOnce("key", 1, note("first"));
  game.wait(0.5);
  // The countdown goes on towards the first request's one second.
  scene->scheduleOnce("key", 2, note("second"));
  game.wait(0.48);
  EXPECT_EQ(trace, "");
  game.frame();
  EXPECT_EQ(trace, "first");
  game.wait(3);
  EXPECT_EQ(trace, "first");
}

TEST_F(Timers, RepeatingTimerAskedAgainChangesOnlyItsInterval) {
  int count = 0;
  scene->schedule("key", {1, 1}, [&] { ++count; });
  game.wait(0.5);
  // The first delay stays 1 second and only the interval becomes 0.25, so by second 2 the timer
  // has run at 1, 1.25, 1.5, 1.75 and 2.
  scene->schedule("key", {5, 0.25}, note("second"));
  game.wait(1.5);
  EXPECT_EQ(count, 5);

  scene->scheduleOnce("key", 9, note("third"));
  game.wait(1);
  EXPECT_EQ(count, 5 + Harness::kFramesPerSecond) << "a one-shot's interval is 0";
  EXPECT_EQ(trace, "");
}

TEST_F(Timers, MayStopAndArmThemselvesInTheirOwnStep) {
  scene->scheduleOnce("once", 0.1, [&] { scene->scheduleOnce("once", 0.1, note("again")); });
  scene->schedule("fast", {0.001, 0.001}, [&] {
    note("fast")();
    // Stopping first frees the key, so the new delay and step count. It also ends the catching up,
    // as several more runs were due in this frame.
    scene->unschedule("fast");
    scene->schedule("fast", {0.3, 10}, note("slow"));
  });
  game.wait(1);
  EXPECT_EQ(trace, "fast again slow");
}

TEST_F(Timers, KeepTheirRemainderAndCatchUp) {
  // An interval of 0.005 is due three or four times in some frames, and 0 means once a frame. As a
  // float, 0.05 is slightly too long, yet the run due at 10 seconds must not be missed.
  for (const auto& [interval, perSecond] :
       {std::pair{0.02, 50}, {0.005, 200}, {0.05f, 20}, {0, Harness::kFramesPerSecond}}) {
    int count = 0;
    scene->schedule("key", {interval, interval}, [&] { ++count; });
    game.wait(10);
    scene->unschedule("key");
    EXPECT_EQ(count, 10 * perSecond) << interval;
  }
}

TEST_F(Timers, DueInOneFrameRunInTheOrderArmed) {
  Node* child = put(make<Node>());
  // All three fall due within the first frame, and neither their times nor their nodes change the
  // order.
  child->scheduleOnce("z", 0.015, note("1"));
  scene->scheduleOnce("y", 0.001, note("2"));
  child->scheduleOnce("x", 0.01, note("3"));
  game.frame();
  EXPECT_EQ(trace, "1 2 3");
}

TEST_F(Timers, DoNotCatchUpOnAPause) {
  int count = 0;
  scene->schedule("key", {0.1, 0.1}, [&] { ++count; });
  director().pause();
  game.wait(5);
  director().resume();
  director().stopFrames();
  game.wait(5);
  director().startFrames();
  game.wait(0.25);
  // Only the last quarter second counts, and neither of the 5-second gaps does.
  EXPECT_EQ(count, 2);
}

TEST_F(Timers, EndWithTheirNodeEvenInTheMiddleOfAFrame) {
  Node* parent = put(make<Node>());
  Node* child = parent->addChild(make<Node>());
  parent->schedule("key", {0.001, 0.001}, [&] {
    parent->removeFromParent();
    // The step finishes although its node has left the tree, but its own further runs and the
    // child's timer and action end.
    note("removed")();
  });
  child->scheduleOnce("key", 0, note("child"));
  child->run({call(note("action"))});
  game.wait(1);
  EXPECT_EQ(trace, "removed");
}

}  // namespace
}  // namespace mirthvale
