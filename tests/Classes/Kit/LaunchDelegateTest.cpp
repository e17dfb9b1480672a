/*
 * Launches the application on simulated devices and checks what the launch works out: scales,
 * offsets and search folders. Later tests check which packaged file wins and what pauses in the
 * background or under an advertisement. Scales and sizes are kept in globals that each launch sets
 * anew, so a test reads them while its own application is alive.
 */
#include "Classes/Kit/LaunchDelegate.h"

#include "Classes/Kit/Localization.h"
#include "Classes/Kit/ScreenMetrics.h"
#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "tests/support/Playtest.h"

namespace mirthvale::kavoFramework {
namespace {

constexpr Size kLargeIPad{1536, 2048};

/// An application launched on a device of its own, with a package that starts empty.
class Launched : public LaunchDelegate {
 public:
  // The package folder and the recorder are declared before the engine because it is given both:
  // they are built first and destroyed last.
  Launched(Size screen, Platform platform, bool wantsHd, const std::string& language = "en")
      : wantsHd_(wantsHd),
        engine_({.screenPixels = screen,
                 .language = language,
                 .packageFolder = package.path(),
                 .writableFolder = package.path(),
                 .platform = platform},
                recorder, recorder, recorder) {
    // This global outlives an application, so a value left by the case before must not reach this
    // launch.
    RESOLUTION_TYPE = 0;
    // By now the engine exists and the object is already a Launched, so the overrides of
    // getDesignSize and useHdResolution are the ones in force.
    EXPECT_TRUE(LaunchDelegate::launch());
  }

  Size getDesignSize() override { return {750, 1334}; }
  bool useHdResolution() override { return wantsHd_; }

  // The file's content is the name of its folder, so reading it back tells which folder won.
  void pack(const std::string& folder, const std::string& name) const {
    const std::string path = package.path() + folder + "/";
    ASSERT_TRUE(Files::createFolder(path) && Files::write(path + name, folder));
  }

  TemporaryFolder package;
  Recorder recorder{false};

 private:
  bool wantsHd_;
  Engine engine_;
};

TEST(LaunchDelegate, FitsTheWholeDesignOnTheScreen) {
  const struct {
    Size frame;
    Platform platform;
    float designScale, backgroundScale;
    Size screen;
    Vec2 offset;
    float windowWidth;
  } cases[] = {
      {{1080, 1920}, Platform::Android, 1.43928, 1.44, {750.375, 1334}, {0.1875, 0}, 750.375},
      {{750, 1500}, Platform::IPhone, 1, 1.12444, {750, 1500}, {0, 83}, 750},
      {kLargeIPad, Platform::Android, 1.53523, 2.048, {1000.5, 1334}, {125.25, 0}, 1000.5},
      {kLargeIPad, Platform::IPad, 0.76762, 1.024, {1000.5, 1334}, {250.5, 0}, 2001},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.windowWidth);
    const Launched app(expected.frame, expected.platform, true);
    EXPECT_NEAR(DESIGN_SCALE, expected.designScale, 1e-4);
    EXPECT_NEAR(BAC_SCALE, expected.backgroundScale, 1e-4);
    EXPECT_NEAR(SCREEN_SIZE.width, expected.screen.width, 1e-3);
    EXPECT_NEAR(SCREEN_SIZE.height, expected.screen.height, 1e-3);
    EXPECT_NEAR(DESIGN_OFFSET.x, expected.offset.x, 1e-3);
    EXPECT_NEAR(DESIGN_OFFSET.y, expected.offset.y, 1e-3);
    EXPECT_NEAR(director().view().visibleArea().width, expected.windowWidth, 1e-2);
  }
}

// HD folders need the iPad platform, the application's wish and a frame of exactly 1536 x 2048 in
// either orientation; one pixel less falls back to normal. Within a resolution the language folder
// comes first, and an empty language adds none.
TEST(LaunchDelegate, SearchesTheFoldersOfTheResolutionAndTheLanguage) {
  const Texts normal{"res-normal-en", "res-normal"};
  const struct {
    Size frame;
    Platform platform;
    bool wantsHd;
    std::string language;
    Texts folders;
  } cases[] = {
      {kLargeIPad,
       Platform::IPad,
       true,
       "fr",
       {"res-hd-fr", "res-hd", "res-normal-fr", "res-normal"}},
      {{2048, 1536},
       Platform::IPad,
       true,
       "en",
       {"res-hd-en", "res-hd", "res-normal-en", "res-normal"}},
      {{1536, 2047}, Platform::IPad, true, "en", normal},
      {kLargeIPad, Platform::IPad, false, "en", normal},
      {kLargeIPad, Platform::Android, true, "en", normal},
      {kPhoneScreen, Platform::Android, false, "", {"res-normal"}},
  };
  for (const auto& [frame, platform, wantsHd, language, folders] : cases) {
    const Launched app(frame, platform, wantsHd, language);
    EXPECT_EQ(files().searchPaths(), folders) << frame.width << " x " << frame.height;
  }
}

TEST(LaunchDelegate, TheMostSpecificFolderThatHasAFileWins) {
  const Launched app(kPhoneScreen, Platform::Android, false);
  for (const char* folder : {".", "res-normal", "res-normal-en"}) app.pack(folder, "all");
  for (const char* folder : {".", "res-normal", "res-normal/maps"}) app.pack(folder, "some");
  app.pack(".", "root");
  EXPECT_EQ(files().read("all"), "res-normal-en");
  EXPECT_EQ(files().read("some"), "res-normal");
  // The package root is not among the search paths, yet it is still read when none of them has the
  // file.
  EXPECT_EQ(files().read("root"), ".");

  Localization::getInstance()->setSearchPaths({"/dropped"});
  // The second call replaces the first. Each text is appended to each base folder as it stands, so
  // a subfolder needs its own slash and "2" gives res-normal2.
  Localization::getInstance()->setSearchPaths({"/maps", "2"});
  EXPECT_THAT(files().searchPaths(), ElementsAre("res-normal-en/maps", "res-normal-en2",
                                                 "res-normal/maps", "res-normal2"));
  EXPECT_EQ(files().read("some"), "res-normal/maps");
}

// The background stops the scene, the music and the effect, whereas an advertisement stops the
// scene alone. The tuples list them in that order.
TEST(LaunchDelegate, StandsStillInTheBackgroundAndUnderAnAdvertisement) {
  Launched app(kPhoneScreen, Platform::Android, false);
  app.pack(".", "sound.mp3");
  const PlayId music = audio().playMusic("sound.mp3", 1);
  const PlayId effect = audio().playEffect("sound.mp3", 1);
  const auto running = [&] {
    return std::tuple(director().isAdvancing(), !audio().isPaused(music),
                      !audio().isPaused(effect));
  };

  app.enterBackground();
  EXPECT_EQ(running(), std::tuple(false, false, false));
  app.enterForeground();
  EXPECT_EQ(running(), std::tuple(true, true, true));
  app.onInterstitialAdShown(0);
  EXPECT_EQ(running(), std::tuple(false, true, true));
  app.onInterstitialAdDismiss(0);
  EXPECT_EQ(running(), std::tuple(true, true, true));
}

}  // namespace
}  // namespace mirthvale::kavoFramework
