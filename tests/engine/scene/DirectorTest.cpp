/*
 * Takes the director through scene changes and checks colours on the screen, the name of the
 * current scene and the trace of steps that ran. Scenes fill the screen with one colour and note
 * their name when tapped, which tells what is drawn apart from what hears touches. A fade darkens
 * the old scene in its first half and lightens the new one in its second, and until it ends the
 * current scene is called "transition". Other tests check when drawing is called for and how a
 * design area fits the screen.
 */
#include "engine/gfx/Label.h"
#include "engine/gfx/Shapes.h"
#include "engine/gfx/Sprite.h"
#include "tests/support/Stage.h"

namespace mirthvale {
namespace {

class Directing : public Stage {
 protected:
  /// A scene of one colour, which notes its name when it is touched.
  Scene* sceneOf(const std::string& name, Color color) {
    auto* made = make<Scene>(name);
    made->addChild(make<ColorBox>(kScreen, color));
    made->listen({.touchBegan = [](Vec2) { return true; },
                  .touchEnded = [step = note(name)](Vec2) { step(); }});
    return made;
  }

  Scene* show(const std::string& name, Color color, Seconds fade = 0) {
    Scene* next = sceneOf(name, color);
    director().replaceScene(next, fade);
    // The caller can count on the change having begun, as this frame carries it out.
    game.frame();
    return next;
  }

  /// Whether `change` and the frame after it call for drawing.
  bool redraws(const Step& change) {
    // Taking a picture first settles any drawing still due, so the result depends on the change
    // alone.
    std::ignore = game.shot();
    change();
    game.frame();
    return director().needsRedraw();
  }
};

TEST_F(Directing, FadeDarkensTheSceneThatLeftAndLightensTheNewOne) {
  const Handle red(show("Red", kPureRed));
  red.get()->leave();
  show("Blue", kPureBlue, 1);
  // A quarter second is half of the darkening, so red is near 128 of 255. At 0.75 seconds blue is
  // half way up in the same manner.
  game.wait(0.25);
  EXPECT_NEAR(colorAt({}).red, 128, 2);
  game.wait(0.5);
  EXPECT_EQ(colorAt({}).red, 0);
  EXPECT_NEAR(colorAt({}).blue, 128, 2);
  EXPECT_EQ(game.scene(), "transition");
  game.wait(0.25);
  EXPECT_EQ(colorAt({}), kPureBlue);
  EXPECT_EQ(game.scene(), "Blue");
  EXPECT_EQ(red.get(), nullptr);
}

TEST_F(Directing, ExitStepStopsTimersActionsAndInputAtOnce) {
  Scene* red = show("Red", kPureRed);
  // This timer is armed first and so runs first; the timer and the action due in the same frame
  // must then stay silent.
  red->scheduleOnce("leave", 0, [red] { red->leave(); });
  red->children().front()->scheduleOnce("later", 0, note("timer"));
  red->run({call(note("action"))});
  game.frame();
  red->leave();
  // A timer armed after the scene has left does not run either, though the scene is still drawn.
  red->addChild(make<Node>())->scheduleOnce("added", 0, note("added"));
  game.tap({});
  EXPECT_EQ(trace, "");
  EXPECT_EQ(colorAt({}), kPureRed);
}

TEST_F(Directing, IncomingTimersStartWithTheFadeAndTheOutgoingStop) {
  scene->scheduleOnce("key", 0.1, note("outgoing"));
  // At 0.1 seconds the screen is still darkening, so the new scene's timer runs before the scene
  // can be seen.
  show("Blue", kPureBlue, 1)->scheduleOnce("key", 0.1, note("incoming"));
  game.wait(0.1);
  EXPECT_EQ(trace, "incoming");
}

TEST_F(Directing, NoTouchIsDeliveredDuringATransitionOrAcrossOne) {
  show("Red", kPureRed);
  // Three touches must go unheard: one that begins before the transition and ends in it, one
  // wholly inside it, and one that begins in it and ends after it.
  director().input().touchBegan({});
  show("Blue", kPureBlue, 1);
  director().input().touchEnded({});
  game.tap({});
  director().input().touchBegan({});
  game.wait(1);
  director().input().touchEnded({});
  EXPECT_EQ(trace, "");
  game.tap({});
  EXPECT_EQ(trace, "Blue");
}

TEST_F(Directing, FadeOutlastsStoppedActionsAndMayBeInterrupted) {
  // Interrupts at the start, while red darkens and while green lightens.
  for (const Seconds interruptedAfter : {0.0, 0.25, 0.75}) {
    SCOPED_TRACE(interruptedAfter);
    show("Red", kPureRed);
    const Handle green(show("Green", kPureGreen, 1));
    game.wait(interruptedAfter);
    const Color before = colorAt({});

    show("Blue", kPureBlue, 1);
    // The fade must go on to its end although every action is stopped.
    director().scheduler().stopAllActions();
    EXPECT_NEAR(colorAt({}).red, before.red, 10) << "the picture does not jump";
    EXPECT_NEAR(colorAt({}).green, before.green, 10);
    game.wait(1);
    EXPECT_EQ(game.scene(), "Blue");
    EXPECT_EQ(colorAt({}), kPureBlue);
    EXPECT_EQ(green.get(), nullptr);
  }
}

TEST_F(Directing, HandlerMayReplaceItsSceneTwiceAndGoOn) {
  // The second request replaces the first, so no fade is seen. The handler's own scene must
  // outlive both calls, since its name is read after them.
  scene->listen({.touchBegan = [this](Vec2) {
    director().replaceScene(sceneOf("Red", kPureRed), 1);
    director().replaceScene(sceneOf("Blue", kPureBlue));
    note(scene->name())();
    return true;
  }});
  game.tap({});
  EXPECT_EQ(trace, "First");
  EXPECT_EQ(game.scene(), "Blue");
}

TEST_F(Directing, OnlyAChangeThatCanBeSeenCallsForDrawing) {
  auto* sprite = put(make<Sprite>(picture({{kPureRed}}, 8)));
  auto* label = put(make<Label>("ab", 20));
  auto* hidden = put(make<Node>());
  auto* underHidden = hidden->addChild(make<Label>("ab", 20));
  hidden->setVisible(false);
  // A timer and an action that run without visible effect must not cause drawing by themselves.
  scene->schedule("idle", {}, [] {});
  scene->run({delay(1)}, kForever);

  EXPECT_FALSE(redraws([] {}));
  EXPECT_FALSE(redraws([&] { sprite->setPosition(sprite->position()); }));
  EXPECT_FALSE(redraws([&] { label->setText("ab"); }));
  EXPECT_FALSE(redraws([&] { underHidden->setText("other"); }));

  EXPECT_TRUE(redraws([&] { sprite->setOpacity(9); }));
  EXPECT_TRUE(redraws([&] { sprite->setPicture(picture({{kPureBlue}}, 8)); }));
  EXPECT_TRUE(redraws([&] { label->setText("ba"); }));
  EXPECT_TRUE(redraws([&] { label->setVisible(false); }));
  EXPECT_TRUE(redraws([&] { hidden->setVisible(true); }));
  EXPECT_TRUE(redraws([&] { sprite->removeFromParent(); }));
  EXPECT_TRUE(redraws([&] { put(make<Label>("new", 20)); }));
}

TEST_F(Directing, DesignAreaIsStretchedOrCutToTheScreen) {
  put(make<ColorBox>(Size{10, 10}, kWhite), {50, 100});
  // The screen is 200 by 200, so ExactFit doubles widths and keeps heights. NoBorder doubles both
  // and cuts 100 off the bottom and the top, which puts the box at 2 * 100 - 100 = 100.
  director().view().setDesignResolution({100, 200}, FitPolicy::ExactFit);
  EXPECT_EQ(inkBox(), (Rect{100, 100, 20, 10}));
  director().view().setDesignResolution({100, 200}, FitPolicy::NoBorder);
  EXPECT_EQ(inkBox(), (Rect{100, 100, 20, 20}));
}

}  // namespace
}  // namespace mirthvale
