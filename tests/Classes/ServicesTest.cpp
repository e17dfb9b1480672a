/*
 * Checks what the scenes rely on, such as the layout, sound, file paths, logs and script loading,
 * mostly inside a launched game. The tests call these services directly and compare the results
 * with the files, the stored values and the record of what happened. Options, and files read at
 * the start, have to be set before launch(), and a test that changes an option launches again.
 */
#include <filesystem>

#include "Classes/DebugMessage.h"
#include "Classes/FileManagement.h"
#include "Classes/Scene/Common/Screen.h"
#include "Classes/Scene/ReadStory/ScriptData.h"
#include "engine/io/Files.h"
#include "tests/support/Playtest.h"

namespace mirthvale {
namespace {

using App = Playtest;

TEST_F(App, PicksTheLayoutFromTheScreensShape) {
  const std::string tabletLine = "ipad+++++++++++++++++++++++++++++++++++++";
  const std::string phoneLine = "iphone+++++++++++++++++++++++++++++++++++";
  struct Case {
    Size screen;
    float designWidth;
    const char* folder;
    Texts logged;
  };
  // The longer side divided by the shorter decides, whichever way the screen is held. 1400 / 1000
  // is still a tablet and 1401 / 1000 a phone; from 1700 / 1000 on, the phone layout is chosen
  // without a line in the log.
  for (const auto& [screen, designWidth, uiFolder, logged] : std::vector<Case>{
           {{1000, 1400}, 1536, "ui_pad/", {tabletLine}},  // a hair below 1.4 in floats
           {{1400, 1000}, 1536, "ui_pad/", {tabletLine}},
           {{1000, 1401}, 750, "ui/", {phoneLine}},
           {{1000, 1700}, 750, "ui/", {}},  // a hair above 1.7 in floats
           {{1080, 2160}, 750, "ui/", {}}}) {
    options.screen = screen;
    launch();
    EXPECT_EQ(director().windowSize().width, designWidth);
    EXPECT_EQ(ManagementCenter::GetInstance()->getUiPath(), uiFolder);
    EXPECT_EQ(find("home_bg.png").box.width, designWidth);
    Texts layoutLines;
    // The log holds other lines too, so the two about the layout are picked out before comparing.
    std::ranges::copy_if(happened().log, std::back_inserter(layoutLines),
                         [&](const auto& line) { return line == tabletLine || line == phoneLine; });
    EXPECT_EQ(layoutLines, logged) << screen.width << " x " << screen.height;
  }
}

TEST_F(App, TheBackgroundStopsTimeAndMusicUntilItComesBack) {
  open({say("A line that takes a while.").with("Background_Music", "lake_waltz.mp3"), say("Two.")});
  const PlayId effect = audio().playEffect("qeb/res/common/music/sound_effect/click.mp3", 1);
  game->setInBackground(true);
  EXPECT_TRUE(audio().music().paused);
  EXPECT_FALSE(audio().isPaused(effect)) << "effects are left to end";
  // Neither this minute nor the tap may reach the reader: no letter has been typed afterwards, and
  // the line is still the first.
  wait(60);
  tapBand();
  game->setInBackground(false);

  EXPECT_FALSE(audio().music().paused);
  // The music is listed once, so it was resumed and not started anew.
  EXPECT_THAT(heard(), ElementsAre("lake_waltz.mp3", "click.mp3"));
  EXPECT_EQ(dialogue(), "");
  finishTyping();
  EXPECT_EQ(savedLine(), 0);
}

TEST_F(App, OnlyTheStorysMusicIsRememberedAndPlayedAgain) {
  launch();
  PlayBackgurounMusic& player = sound();
  player.playMusic("lake_waltz.mp3");
  // The game is still on its home screen, where the name of the music is not stored.
  EXPECT_EQ(stored("storage_music_name"), "");

  const PlayId effect = audio().playEffect("qeb/res/common/music/sound_effect/click.mp3", 1);
  player.playHomeMusic("read_between_the_lines.mp3");
  // Pausing has no effect on a sound that has already been stopped, which is how the test learns
  // that it was.
  audio().pause(effect);
  EXPECT_FALSE(audio().isPaused(effect)) << "starting music stops every effect";
  // Setting the volume starts the remembered music again, and home music does not replace what is
  // remembered.
  player.setMusicVolume(1);
  EXPECT_THAT(audio().music().path, testing::EndsWith("lake_waltz.mp3"));

  // From here on the player acts as it does while a story is read, and stores the name.
  globals().isHome = false;
  player.playMusic("rain_on_slate.mp3");
  player.playHomeMusic("read_between_the_lines.mp3");
  player.playMusicAgain();
  EXPECT_EQ(stored("storage_music_name"), "rain_on_slate.mp3");
  EXPECT_THAT(audio().music().path, testing::EndsWith("rain_on_slate.mp3"));
}

TEST_F(App, TheLoadingScreensPauseTakesTheLastFiveEffects) {
  launch();
  // Ids count up, so the player's six effects follow this one.
  const PlayId first = audio().playEffect("qeb/res/common/music/sound_effect/click.mp3", 1);
  for (int n = 0; n < 6; ++n) sound().playSoundEffects("clock_tick.mp3");
  sound().pauseOneMusic();
  for (PlayId id = first; id <= first + 6; ++id) {
    // The six effects have the ids first + 1 to first + 6. The last five, from first + 2 on, are
    // paused; the oldest of the six and the one started directly are not.
    EXPECT_EQ(audio().isPaused(id), id > first + 1) << id;
  }
}

TEST_F(App, FindsFilesByLanguageAndLetsTheWritableFolderWin) {
  options.language = "fr";
  launch();
  const std::string path = "qeb/res/language/french/ui/ok_btn.png";
  EXPECT_EQ(Screen::FielManagementPath("ok_btn.png"), path);
  // An empty file is enough, since the same relative path in the writable folder now wins over the
  // packaged one.
  writeFile(path, "");
  EXPECT_EQ(Screen::FielManagementPath("ok_btn.png"), folder.path() + path);
  EXPECT_EQ(sentence("Exit"), "Exit");
  // A sentence that the list lacks comes back unchanged.
  EXPECT_EQ(sentence("Not in the list"), "Not in the list");

  options.language = "ja";
  launch();
  // Japanese falls back to the English scripts.
  EXPECT_EQ(ScriptData::getPathfile(611), "qeb/res/language/english/script/CH10.json");
}

TEST_F(App, LogsEachEventWithItsTimeAndStartsTheLogsAnewAtLaunch) {
  launch();
  const DebugMessage& logs = *DebugMessage::GetInstance();
  tap("home_resume.png");
  platform().popup_rate_us_no({"a", "b"});
  platform().popup_rate_us_yes({});
  logs.writeDebugInfo("banner\n");

  // Numbers carry no leading zero, and a colon also follows the seconds, as in "7:5:0:".
  const std::string time = "20[0-9]{2}/[1-9][0-9]?/[1-9][0-9]?/(([1-9]?[0-9]):){3}";
  // Arguments are each closed by a semicolon, and an event without arguments is written in another
  // form. Log 0 takes the events and log 1 the text given to writeDebugInfo().
  EXPECT_THAT(logs.getDebugInfo(0),
              testing::MatchesRegex("Init Debug Info \n\n" + time + "firebase: resume_game\n" +
                                    time + "firebase:popup_rate_us_no:a;b;\n" + time +
                                    "firebase: popup_rate_us_yes,发送失败\n"));
  EXPECT_THAT(logs.getDebugInfo(1), testing::EndsWith(":banner\n"));

  killAndRelaunch();
  for (const char* log : {"DebugInfoFire", "DebugInfoAd"}) {
    EXPECT_EQ(files().read(folder.path() + "qeb/" + log), "Init Debug Info \n\n") << log;
  }
}

TEST_F(App, AWriteThatFailsIsReportedAsAFailure) {
  launch();
  // Linux lets /dev/full be opened but fails each write to it for want of space, so opening the
  // file proves nothing.
  EXPECT_FALSE(DebugMessage::writeDataToFile("line", "/dev/full"));
  EXPECT_FALSE(FileManagement::copyFile("no such file.png", folder.path()));
}

TEST_F(App, CreatesCopiesAndDeletesFiles) {
  launch();
  // The name must be known before the folders are created, because they include one for each
  // character, here "orvel".
  ManagementCenter::GetInstance()->pushCharacterName("orvel");
  FileManagement::createQebFolder("copy");
  const std::string target = folder.path() + "copy/res/language/korean/orvel";
  // The target is a folder, and the copy keeps the file's own name in it.
  ASSERT_TRUE(FileManagement::copyFile("qeb/language.plist", target));
  EXPECT_EQ(files().read(target + "/language.plist"), files().read("qeb/language.plist"));

  FileManagement::deleteFile(target + "/language.plist");
  EXPECT_FALSE(FileManagement::haveFile(target + "/language.plist"));
  FileManagement::deleteFolder(folder.path() + "copy");
  EXPECT_FALSE(std::filesystem::exists(folder.path() + "copy"));
}

TEST_F(App, TheScriptLoaderCountsRowsAndReadsSingleOnes) {
  writeScript("EC.json", {say("a,b,"), say("Two").with("Sepcial_Effect", "rain")});
  launch();
  EXPECT_EQ(ScriptData::getCurrentChapterLenth(650), 2);
  EXPECT_EQ(ScriptData::getlogData(650, 1)["Sepcial_Effect"], "rain");
  // Rows count from 0, so 2 is just past the end and yields an empty record.
  EXPECT_TRUE(ScriptData::getlogData(650, 2).empty());
  EXPECT_EQ(ScriptData::calculationCharForString("a,b,", ","), 2);
  // No file belongs to code 643, which gives no rows and a line in the log.
  EXPECT_THAT(ScriptData::getChapterData(643), IsEmpty());
  EXPECT_THAT(happened().log, Contains("ERROR MESSAGE!"));
}

}  // namespace
}  // namespace mirthvale
