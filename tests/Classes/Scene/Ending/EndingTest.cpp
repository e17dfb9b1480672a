#include "tests/support/Playtest.h"

namespace mirthvale {
namespace {

using Call = Happenings::HostCall;

class Ending : public Playtest {
 protected:
  void reachEndingA() {
    writeScript("EA.json", {feature("IS_ENDING")});
    read({say("[A]Yes"), feature("GO_EA")});
    tap("Yes");
    waitFor("Rate Us");
    forget();
  }
};

TEST_F(Ending, EveryAnswerLeadsToThePromotionAndOnlyYesAndNoAreReported) {
  const std::map<std::string, std::vector<Call>> answers{
      {"yes_btn.png",
       {{"sendEventParmeters", {"popup_rate_us_yes", "chapter_id,ea"}}, {"openRateURl", {}}}},
      {"no_btn.png", {{"sendEventParmeters", {"popup_rate_us_no", "chapter_id,ea;"}}}},
      {"story_close.png", {}}};
  for (const auto& [button, calls] : answers) {
    reachEndingA();
    tap(button);
    tap("no_btn.png");
    waitFor("promotion_img.png");
    EXPECT_FALSE(shows("Rate Us"));
    EXPECT_EQ(happened().hostCalls, calls) << button;
  }
}

TEST_F(Ending, GetItOpensTheStoreAndResetsTheProgressButNotTheFaceChoice) {
  reachEndingA();
  tap("story_close.png");
  waitFor("getit_btn.png");
  tap("getit_btn.png");
  waitForScene("Home");
  EXPECT_THAT(happened().events, ElementsAre("storefront_yes"));
  EXPECT_THAT(happened().hostCalls, ElementsAre(Call{"openBookshelfRateURl", {}}));

  killAndRelaunch();
  const std::map<std::string, std::string> left{
      {"noStartRead", "0"},          {"storage_name", ""},  {"storage_chapter", "602"},
      {"storage_chapterCount", "0"}, {"notFirstOpen", "0"}, {"storage_facechoice", "A"}};
  for (const auto& [key, value] : left) EXPECT_EQ(stored(key), value) << key;
}

}  // namespace
}  // namespace mirthvale
