/*
 * Writes small armatures as JSON, plays them in a running scene and looks at where their pictures
 * end up. A faulty file has to leave its reason in the log and nothing on the screen.
 */
#include "engine/gfx/Armature.h"

#include "engine/scene/Director.h"
#include "tests/support/Playtest.h"

namespace mirthvale {
namespace {

class Skeleton : public Playtest {
 protected:
  Skeleton() {
    game.emplace(options);
    // `play` adds the armature to the running scene, so there must be one first.
    director().replaceScene(make<Scene>("Stage"));
  }

  void play(const std::string& json) {
    writeFile("arm.json", json);
    armatures().load(folder.path() + "arm.json");
    director().runningScene()->addChild(make<Armature>("arm"))->play(0);
  }
};

TEST_F(Skeleton, BonesFollowTheirParentsBetweenKeyFramesAndHoldTheLast) {
  ASSERT_TRUE(savePng(Bitmap(2, 2, kWhite), folder.path() + "hand.png"));
  play(R"({"name": "arm",
    "bones": [{"name": "elbow", "x": 100, "y": 100},
              {"name": "hand", "parent": "elbow", "picture": "hand.png", "y": 10}],
    "animations": [{"duration": 4, "tracks": {
      "elbow": [{"time": 1}, {"time": 3, "rotation": 180, "scale": 3}]}}]})");

  // The pauses add up to 0.5, 2 and 4.5 seconds. Before the first key the hand is 10 above the
  // elbow. At 2, halfway between the keys, the elbow is turned by 90 degrees clockwise and
  // doubled, so the hand is 20 to its right. After the last key, 180 degrees and threefold put it
  // 30 below.
  const std::pair<Seconds, Vec2> moments[] = {
      {0.5, {100, 110}}, {1.5, {120, 100}}, {2.5, {100, 70}}};
  for (const auto& [pause, place] : moments) {
    wait(pause);
    EXPECT_NEAR(find("hand.png").box.centre().x, place.x, 0.01);
    EXPECT_NEAR(find("hand.png").box.centre().y, place.y, 0.01);
  }
}

TEST_F(Skeleton, AFaultyFileIsReportedAndShowsNothing) {
  const std::pair<const char*, const char*> cases[] = {
      {"{", "not JSON"},
      {"[1]", "no bones"},
      {R"({"name": "arm", "bones": [{"name": "a", "parent": "a"}]})", "before its child"},
      {R"({"name": "arm", "bones": [{}], "animations": [{"loop": true}]})", "no duration"},
      {R"({"name": "arm", "bones": [{"name": "a"}],
           "animations": [{"duration": 1, "tracks": {"a": [{"time": 1}, {"time": 0}]}}]})",
       "out of order"},
  };
  for (const auto& [json, fault] : cases) {
    // Clears the log, so that a case cannot pass on the message of the one before.
    forget();
    play(json);
    wait(0.1);
    EXPECT_THAT(happened().log, Contains(HasSubstr(fault)));
    EXPECT_THAT(look(), IsEmpty());
  }
}

}  // namespace
}  // namespace mirthvale
