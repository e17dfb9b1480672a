#include <set>

#include "Classes/Globals.h"
#include "tests/harness/AutoPlayer.h"
#include "tests/support/Playtest.h"

namespace mirthvale {
namespace {

using testing::IsSupersetOf;

/// What the reader logs as it opens each feature that has a line of its own.
const Texts kFeatureLogs{
    "ComicData", "gotoLine",   "messageList", "message",      "ChooseMusicData", "naming",
    "prop",      "quiz",       "PostAds",     "call",         "BALAKSCENE",      "introductionn",
    "剧本跳转",  "ending剧本", "对话框抖动",  "背景图片抖动", "闭眼动作",        "睁眼动作"};
/// The other three leave their keyword for the loading screen.
const Texts kLoadingTasks{"INTERSTITIAL_AD", "PRE_ROLL", "MORE_GAME"};

class PlayThrough : public Playtest {
 protected:
  /// Plays a new game on a new device, and returns the file in which it ended.
  std::string play(const char* language, Size screen, const AutoPlayer::Taste& taste,
                   bool hasNetwork = true) {
    options = {.screen = screen, .language = language};
    launch();
    game->setNetwork(hasNetwork);
    EXPECT_TRUE(AutoPlayer(*game, taste).playToTheEnd([this] {
      chapters.insert(currentFile());
      met.insert(globals().codeType);
    })) << "stuck in "
        << currentFile() << " at row " << savedLine();

    met.insert(happened().log.begin(), happened().log.end());
    EXPECT_THAT(happened().missing, IsEmpty());
    EXPECT_THAT(happened().log, Not(Contains(HasSubstr("nothing to show"))));
    EXPECT_EQ(stored("noStartRead"), "0");
    return currentFile();
  }

  static std::string currentFile() {
    return chapterFile(NumberText::stringToInt(stored("lastchapter"))).value_or("");
  }

  std::set<std::string> chapters;
  std::set<std::string> met;
};

TEST_F(PlayThrough, ReachesEveryEndingChapterAndFeature) {
  EXPECT_EQ(play("en", kTabletScreen, {.option = 0}), "EC.json");
  EXPECT_EQ(play("fr", kPhoneScreen, {.option = 0}), "EC.json");
  EXPECT_EQ(play("fr", kTabletScreen, {.option = 1}), "EB.json");
  EXPECT_EQ(play("en", kPhoneScreen, {.option = 1, .favourite = "Go to Orvel."}), "EA.json");

  for (int code = kFirstChapter; code < kLetterTable; ++code) {
    EXPECT_THAT(chapters, Contains(chapterFile(code)));
  }
  EXPECT_THAT(met, IsSupersetOf(kFeatureLogs));
  EXPECT_THAT(met, IsSupersetOf(kLoadingTasks));
}

}  // namespace
}  // namespace mirthvale
