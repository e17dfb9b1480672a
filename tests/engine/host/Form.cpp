/*
 * A little program with a real window, which the main loop's tests start and operate from outside.
 * It shows a button, a text field and a coloured background, and prints a line for what happens to
 * it, so that the tests can follow along by reading its output and the colour of its pixels.
 */
#include "tests/engine/host/Form.h"

#include <iostream>

#include "engine/gfx/Label.h"
#include "engine/gfx/Shapes.h"
#include "engine/host/MainLoop.h"
#include "engine/scene/Director.h"
#include "engine/ui/EditField.h"
#include "engine/ui/Menu.h"
#include "tests/harness/Harness.h"

namespace mirthvale::form {
namespace {

// The tests wait for these lines, so each is flushed at once.
void tell(const std::string& line) { std::cout << line << std::endl; }

/// A button that recolours the paper, and a field. It tells all that happens to it.
class Form : public Application {
 public:
  bool launch() override {
    director().view().setDesignResolution({600, 800}, FitPolicy::ExactFit);
    auto* scene = make<Scene>(kTitle);
    auto* paper = scene->addChild(make<ColorBox>(scene->size(), kFreshPaper));
    auto* button = make<Button>(make<Label>("Press", 40), [paper](Button*) {
      paper->setColor(kPressedPaper);
      tell("pressed");
    });
    // The window is half the design size, so a place in window pixels doubles: 75, 350 becomes
    // 150, 700.
    scene->addChild(make<Menu>())->addChild(button)->setPosition(kOnButton * 2);
    scene->addChild(make<Field>())->setPosition(kOnField * 2);
    scene->listen({.keyReleased = [](Key key) {
      // Ends the main loop, which is how the tests close the program.
      if (key == Key::Back) director().end();
      return true;
    }});
    director().replaceScene(scene);
    return true;
  }

  void enterBackground() override {
    // Comes before the message, so that whoever reads it finds the frames already stopped.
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

int run() {
  // Made first and so removed last, when the engine that writes into it is gone.
  const TemporaryFolder folder;
  Recorder world(false);
  Window window({.title = kTitle, .pixels = kWindow});
  const Engine engine({.screenPixels = window.pixels(),
                       .packageFolder = desktop::programFolder() + "Resources",
                       .writableFolder = folder.path()},
                      world, world, world);
  // Needs the engine above, as launching already uses the director.
  Form form;
  if (!form.launch()) return EXIT_FAILURE;
  runMainLoop(window, form);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace mirthvale::form

int main() try { return mirthvale::form::run(); } catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
