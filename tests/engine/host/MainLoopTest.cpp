/*
 * Operates the form program on a virtual display with clicks and keys, and checks what it prints
 * and which colour it shows. This covers the main loop from outside, including input that piles up
 * and sleep while the window is hidden.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "engine/io/Log.h"
#include "tests/engine/host/Form.h"
#include "tests/support/VirtualDisplay.h"

namespace mirthvale::form {
namespace {

class FormWindow : public testing::Test {
 protected:
  void SetUp() override {
    display.attachTo(kTitle);
    // The first drawn frame shows that the window is ready for input.
    ASSERT_TRUE(paperTurns(kFreshPaper));
  }

  void TearDown() override {
    // The form ends itself on this key. Without it the wait below would not return.
    display.press("Escape");
    const auto ending = form.wait();
    EXPECT_EQ(ending.status, 0) << ending.errors;
  }

  [[nodiscard]] bool paperTurns(Color color) const {
    return eventually([&] { return display.colorAt(kOnPaper) == color; });
  }

  // Stands before the form, so the display is there when the program starts and stays until it is
  // gone.
  VirtualDisplay display{{640, 480}};
  ChildProcess form{{builtProgram("mirthvale-test-form")}, display.environment()};
};

TEST_F(FormWindow, TakesAClickAndTyping) {
  display.click(kOnButton);
  EXPECT_EQ(form.readLine(), "pressed");
  EXPECT_TRUE(paperTurns(kPressedPaper));

  // Stopped, as in a slow frame, it finds the click and the keys waiting all at once.
  kill(form.id(), SIGSTOP);
  display.click(kOnField);
  display.type("Mara Lx");
  display.press("BackSpace");
  display.type("!");
  display.press("Return");
  kill(form.id(), SIGCONT);
  // The backspace took the x and the later keys followed it, so all were handled in the order they
  // came.
  EXPECT_EQ(form.readLine(), "entered Mara L!");
}

TEST_F(FormWindow, SleepsOffTheScreenAndDrawsAgainWhenBack) {
  // The system counts how often the process gave up the processor to wait, so a count that stands
  // still means that it slept through.
  const auto wakeUps = [this] {
    std::ifstream status(concat("/proc/", form.id(), "/status"));
    std::string line;
    while (std::getline(status, line) && !line.starts_with("voluntary_ctxt_switches")) continue;
    return std::stol(line.substr(line.find(':') + 1));
  };
  display.setShown(false);
  EXPECT_EQ(form.readLine(), "background");
  // Tried repeatedly, as the loop may need a moment to settle after its message.
  EXPECT_TRUE(eventually([&] {
    const long before = wakeUps();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return wakeUps() == before;
  }));

  display.setShown(true);
  EXPECT_EQ(form.readLine(), "foreground");
  EXPECT_TRUE(paperTurns(kFreshPaper));
}

}  // namespace
}  // namespace mirthvale::form
