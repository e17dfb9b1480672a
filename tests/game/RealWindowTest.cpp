#include <algorithm>
#include <cmath>
#include <csignal>
#include <filesystem>

#include "tests/support/Playtest.h"
#include "tests/support/VirtualDisplay.h"

namespace mirthvale {
namespace {

/// The real program in a real window. A rehearsal on the virtual clock, in a window of the same
/// size, tells where things are and how they look.
class RealWindow : public Playtest {
 protected:
  /// A thing on screen, and a row of pixels across it.
  struct Sight {
    Vec2 centre;
    std::vector<std::pair<Vec2, Color>> pixels;
  };

  Sight rehearse(const std::string& thing) {
    waitFor(thing);
    wait(2);
    const Rect box = find(thing).box;
    const Bitmap shot = game->shot();
    Sight sight{box.centre(), {}};
    const float y = std::floor(box.top()) - 30;
    for (int x = static_cast<int>(box.x); x < static_cast<int>(box.right()); x += 3) {
      const Color color = shot.at(x, shot.height - 1 - static_cast<int>(y));
      sight.pixels.emplace_back(Vec2{static_cast<float>(x) + 0.5f, y + 0.5f}, color);
    }
    return sight;
  }

  bool comesIntoView(const Sight& sight) {
    return eventually([&] {
      return std::ranges::all_of(sight.pixels, [this](const auto& pixel) {
        const Color seen = display.colorAt(pixel.first);
        return std::abs(seen.green - pixel.second.green) < 24;
      });
    });
  }

  void start() {
    program.emplace(Texts{builtProgram("mirthvale"), "--size", "750x1334", "--lang", "en",
                          "--debug", "--data-dir", folder.path()},
                    display.environment());
    display.attachTo("Mirthvale");
  }

  /// Again and again, since a click during a fade or a wipe is not taken.
  bool clickUntilLogged(const Sight& sight, const std::string& line) {
    return comesIntoView(sight) && eventually([&] {
             if (contains(program->errors(), line)) return true;
             display.click(sight.centre);
             return false;
           });
  }

  VirtualDisplay display;
  std::optional<ChildProcess> program;
};

TEST_F(RealWindow, ANewGameSurvivesSigkillAtTheLineOnScreen) {
  const Rows script{say("The first of two lines."), say("And good morning to you, [NAMING_1].")};
  writeScript("CH1.json", script);
  launch();
  const Sight newGame = rehearse("home_new_game.png");
  const Sight resumeButton = rehearse("home_resume.png");
  tap("home_new_game.png");
  const Sight field = rehearse("name_input_box.png");
  tap("Ysolde");
  game->type("Mara");
  const Sight ok = rehearse("ok_btn.png");
  tap("ok_btn.png");
  const Sight firstLine = rehearse("The first of two lines.");
  next();
  const Sight secondLine = rehearse("And good morning to you, Mara.");
  launch();
  tap("home_resume.png");
  const Sight yes = rehearse("yes_btn.png");
  game.reset();
  std::filesystem::remove_all(folder.path());
  writeScript("CH1.json", script);

  start();
  ASSERT_TRUE(clickUntilLogged(newGame, "event new_game"));
  ASSERT_TRUE(comesIntoView(field));
  ASSERT_TRUE(eventually([&] {
    // Only a field that has the keyboard logs that it has been emptied.
    display.click(field.centre);
    display.type("x");
    display.press("BackSpace");
    return contains(program->errors(), "初始化设置");
  }));
  display.type("Mara");
  ASSERT_TRUE(clickUntilLogged(ok, "event chapter_start_1"));
  ASSERT_TRUE(clickUntilLogged(firstLine, "dialogue:And good morning"));
  ASSERT_TRUE(comesIntoView(secondLine)) << program->errors();
  EXPECT_EQ(program->kill(SIGKILL).status, 128 + SIGKILL);

  start();
  ASSERT_TRUE(clickUntilLogged(resumeButton, "event resume_game"));
  ASSERT_TRUE(comesIntoView(yes));
  display.click(yes.centre);
  EXPECT_TRUE(comesIntoView(secondLine));
  EXPECT_THAT(program->errors(), Not(HasSubstr("dialogue:The first")));
}

}  // namespace
}  // namespace mirthvale
