/*
 * Runs the built programs as separate processes and looks at what a user would: the exit status,
 * the two output streams and the window. Refusals go through run() and expectRefusal(), while the
 * last test opens the game on a virtual display and reads its pixels.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "Classes/Namespace.h"
#include "desktop/Options.h"
#include "tests/support/VirtualDisplay.h"

namespace mirthvale {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::MatchesRegex;

// Sets each variable by which SDL finds a display or picks a driver, so the result does not depend
// on the desktop the tests are started from.
ChildProcess::Ending run(const std::string& program, std::vector<std::string> words,
                         const std::optional<std::string>& display = std::nullopt) {
  words.insert(words.begin(), builtProgram(program));
  const Environment environment{
      {"DISPLAY", display}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}};
  return ChildProcess(words, environment).finish();
}

// A refusal prints nothing to standard output and one line, starting with the program's name, to
// standard error.
void expectRefusal(const ChildProcess::Ending& ending, const std::string& reason) {
  EXPECT_THAT(ending.status, testing::AnyOf(1, 2)) << reason;
  EXPECT_EQ(ending.output, "");
  EXPECT_THAT(ending.errors,
              AllOf(MatchesRegex("mirthvale(-drive)?: [^\n]+\n"), HasSubstr(reason)));
}

TEST(Program, HelpNamesTheOptionsAndNeedsNoDisplay) {
  const auto ending = run("mirthvale", {"--help"});
  EXPECT_EQ(ending.status, 0);
  EXPECT_THAT(ending.output, AllOf(HasSubstr("--size"), HasSubstr("--lang"),
                                   HasSubstr("--data-dir"), HasSubstr("--debug")));
}

TEST(Program, BadOptionIsNamedInOneLine) {
  const std::vector<std::vector<std::string>> cases{{"--fullscreen"},     {"--lang"},
                                                    {"--size", "750"},    {"--size", "750x1334x"},
                                                    {"--size", "0x1334"}, {"--size", "99999x1334"},
                                                    {"--serve", "0"},     {"--ca", "/nowhere"}};
  for (const char* program : {"mirthvale", "mirthvale-drive"}) {
    // The message has to contain the option itself, which is the first word of each case.
    for (const auto& words : cases) expectRefusal(run(program, words), words.front());
  }
}

TEST(Program, NoDisplayIsSaidInOneLine) {
  expectRefusal(run("mirthvale", {}), "no display");
  // Here a display is named, but nothing answers there.
  expectRefusal(run("mirthvale", {}, "/nowhere/display:0"), "no display");
}

TEST(Program, OpensAPortraitWindowThatFitsAndSavesUnderTheDataHome) {
  const TemporaryFolder dataHome;
  // At 600 high the screen makes the window shrink, and its width must follow to keep the phone's
  // proportions.
  VirtualDisplay display({1024, 600});
  Environment environment = display.environment();
  environment["XDG_DATA_HOME"] = dataHome.path();
  ChildProcess game({builtProgram("mirthvale")}, environment);

  display.attachTo("Mirthvale");
  const Size window = display.windowSize();
  EXPECT_THAT(window.height, AllOf(testing::Gt(500), testing::Le(600)));
  EXPECT_NEAR(window.width / window.height, kPhoneScreen.width / kPhoneScreen.height, 0.005);
  // The first frames may still be black, so the colour is polled.
  EXPECT_TRUE(eventually([&] { return display.colorAt(window.at(kCentre)) != kBlack; }));
  EXPECT_TRUE(std::filesystem::exists(dataHome.path() + "mirthvale/store.sqlite"));

  const auto ending = game.kill(SIGTERM);
  // Status 0 shows that the signal led to an orderly exit and did not simply kill the process.
  EXPECT_EQ(ending.status, 0) << ending.errors;
}

}  // namespace
}  // namespace mirthvale
