#include "engine/host/MainLoop.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iostream>
#include <thread>

#include "engine/gfx/Label.h"
#include "engine/gfx/Shapes.h"
#include "engine/io/Log.h"
#include "engine/ui/EditField.h"
#include "engine/ui/Menu.h"
#include "tests/support/Stage.h"
#include "tests/support/VirtualDisplay.h"

namespace mirthvale {
namespace {

constexpr const char* kTitle = "Form";
/// Half the design size, so that a click must be scaled to hit.
constexpr Size kWindow{300, 400};
constexpr Vec2 kOnButton{75, 350};
constexpr Vec2 kOnField{150, 100};
constexpr Vec2 kOnPaper{280, 20};

void tell(const std::string& line) { std::cout << line << std::endl; }

/// A button that turns the red paper green, and a field. It tells all that happens to it.
class Form : public Application {
 public:
  bool launch() override {
    director().view().setDesignResolution({600, 800}, FitPolicy::ExactFit);
    auto* scene = make<Scene>(kTitle);
    auto* paper = scene->addChild(make<ColorBox>(scene->size(), kPureRed));
    auto* button = make<Button>(make<Label>("Press", 40), [paper](Button*) {
      paper->setColor(kPureGreen);
      tell("pressed");
    });
    scene->addChild(make<Menu>())->addChild(button)->setPosition(kOnButton * 2);
    scene->addChild(make<Field>())->setPosition(kOnField * 2);
    scene->listen({.keyReleased = [](Key key) {
      if (key == Key::Back) director().end();
      return true;
    }});
    director().replaceScene(scene);
    return true;
  }

  void enterBackground() override {
    director().stopFrames();
    tell("background");
  }

  void enterForeground() override {
    director().startFrames();
    tell("foreground");
  }

 private:
  struct Field : EditField {
    Field() : EditField({400, 60}, 40, kWhite) {}
    void returnPressed() override { tell("entered " + text()); }
  };
};

/// Not a test: the program that the tests below start. A fork would not do, as the graphics
/// driver's threads from earlier tests would be missing in it.
TEST(RealWindowProgram, DISABLED_Form) {
  const TemporaryFolder folder;
  Recorder world(false);
  Window window({.title = kTitle, .pixels = kWindow});
  const Engine engine({.screenPixels = window.pixels(),
                       .packageFolder = desktop::programFolder() + "Resources",
                       .writableFolder = folder.path()},
                      world, world, world);
  Form form;
  ASSERT_TRUE(form.launch());
  tell("launched");
  runMainLoop(window, form);
}

class RealWindow : public testing::Test {
 protected:
  void SetUp() override {
    while (form.readLine().value() != "launched") continue;
    display.attachTo(kTitle);
    ASSERT_TRUE(paperTurns(kPureRed));
  }

  void TearDown() override {
    display.press("Escape");
    const auto ending = form.wait();
    EXPECT_EQ(ending.status, 0) << ending.errors;
  }

  [[nodiscard]] bool paperTurns(Color color) const {
    return eventually([&] { return display.colorAt(kOnPaper) == color; });
  }

  VirtualDisplay display{{640, 480}};
  ChildProcess form{{builtProgram("mirthvale-tests"), "--gtest_also_run_disabled_tests",
                     "--gtest_filter=RealWindowProgram.*"},
                    display.environment()};
};

TEST_F(RealWindow, TakesAClickAndTyping) {
  display.click(kOnButton);
  EXPECT_EQ(form.readLine(), "pressed");
  EXPECT_TRUE(paperTurns(kPureGreen));

  // Stopped, as in a slow frame, it finds the click and the keys waiting all at once.
  kill(form.id(), SIGSTOP);
  display.click(kOnField);
  display.type("Mara Lx");
  display.press("BackSpace");
  display.type("!");
  display.press("Return");
  kill(form.id(), SIGCONT);
  EXPECT_EQ(form.readLine(), "entered Mara L!");
}

TEST_F(RealWindow, SleepsOffTheScreenAndDrawsAgainWhenBack) {
  const auto wakeUps = [this] {
    std::ifstream status(concat("/proc/", form.id(), "/status"));
    std::string line;
    while (std::getline(status, line) && !line.starts_with("voluntary_ctxt_switches")) continue;
    return std::stol(line.substr(line.find(':') + 1));
  };
  display.setShown(false);
  EXPECT_EQ(form.readLine(), "background");
  EXPECT_TRUE(eventually([&] {
    const long before = wakeUps();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return wakeUps() == before;
  }));

  display.setShown(true);
  EXPECT_EQ(form.readLine(), "foreground");
  EXPECT_TRUE(paperTurns(kPureRed));
}

}  // namespace
}  // namespace mirthvale
