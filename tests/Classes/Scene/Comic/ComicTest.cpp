/*
 * Tests the arithmetic that stacks four comic panels over a window, then plays comic scenes on
 * both layouts. In the scenes a tap brings the next panel, its shutter sound and the sound that
 * the row names for it, and a last tap hands the story back. What counts as being on the page is
 * read from the sprites that have come to rest in the middle of the window.
 */
#include "Classes/Scene/Comic/ComicLayout.h"
#include "engine/audio/Audio.h"
#include "engine/gfx/Sprite.h"
#include "engine/io/Log.h"
#include "tests/support/FeaturePlaytest.h"

namespace mirthvale {
namespace {

// The scale is the larger of what the width and the summed heights ask for, and restingY holds
// panel centres counted from the top edge. In "uneven" the width gives 750 / 375 = 2 and the
// heights only 1334 / 750 = 1.78, so the first centre is 1334 - 100 = 1234 and the second 1134 -
// 400 = 734. A missing panel takes a quarter of the window, 333.5, which puts the first centre at
// 1334 - 166.75 = 1167.25.
TEST(ComicLayout, CoversTheWindowFromItsTopEdge) {
  struct Case {
    const char* name;
    PerPanel<Size> panels;
    float scale;
    PerPanel<float> restingY;
  };
  constexpr Size kTall{750, 334};
  constexpr Size kSmall{700, 300};
  const std::vector<Case> cases{
      {"width decides", {kTall, kTall, kTall, kTall}, 1, {1167, 833, 499, 165}},
      {"height decides",
       {kSmall, kSmall, kSmall, kSmall},
       1.1117f,
       {1167.25, 833.75, 500.25, 166.75}},
      {"uneven", {{{375, 100}, {900, 400}, {10, 50}, {375, 200}}}, 2, {1234, 734, 284, 34}},
      {"first missing", {Size{}, kTall, kTall, kTall}, 1, {1167.25, 833.5, 499.5, 165.5}},
      {"all missing", {}, 1, {1167.25, 833.75, 500.25, 166.75}},
  };
  for (const auto& [name, panels, scale, restingY] : cases) {
    const ComicLayout layout = layOutComic(panels, {750, 1334});
    EXPECT_NEAR(layout.scale, scale, 0.0001) << name;
    EXPECT_THAT(layout.restingY, testing::Pointwise(testing::FloatNear(0.01f), restingY)) << name;
  }
}

class Comic : public FeaturePlaytest {
 protected:
  /// The panels in the middle of the window, from the top.
  static Texts page() {
    Texts pictures;
    for (const Seen& seen : look()) {
      const auto* sprite = dynamic_cast<const Sprite*>(seen.node);
      // The folder in the path tells a panel from other sprites, and the test of its centre leaves
      // out one that is still on its way in.
      const bool isPanel = sprite && contains(sprite->picture(), "/comic/");
      if (isPanel && std::abs(seen.box.centre().x - window().width / 2) < 1) {
        pictures.push_back(seen.picture);
      }
    }
    return pictures;
  }
};
ON_BOTH_LAYOUTS(Comic);

constexpr const char* kShutter = "camera_shutter.mp3";
constexpr const char* kBlank = "11.jpg";

TEST_P(Comic, BringsAPanelToATapWhileTheMusicRests) {
  enter("COMICS_1", say("Look.").with("Background_Music", "lake_waltz.mp3"));
  const PlayId music = audio().music().id;
  for (std::size_t count = 1; count <= 4; ++count) {
    wait(0.9);
    tapAside();  // Too early.
    wait(0.9);
    ASSERT_EQ(page().size(), count);
    EXPECT_TRUE(audio().music().paused);
    // A tap after the fourth panel would end the scene before the positions below are checked.
    if (count < 4) tapAside();
  }
  EXPECT_NEAR(find("margins_1.jpg").box.top(), window().height, 0.1);
  EXPECT_NEAR(find("margins_4.jpg").box.y, 0, 2.1);
  EXPECT_THAT(heard(), ElementsAre(kShutter, "cat_meow.mp3", kShutter, "book_thud.mp3", kShutter,
                                   "page_turn.mp3", kShutter, "sparkle.mp3"));

  tapAside();
  expectNextLine();
  EXPECT_THAT(page(), IsEmpty());
  // The same play id shows that the music was paused and resumed, not started again.
  EXPECT_EQ(audio().music().id, music);
  EXPECT_FALSE(audio().music().paused);
}

TEST_P(Comic, FillsItsPageWhateverTheRowNames) {
  struct Case {
    std::string strips;
    std::string sound;
    /// Until the page is full.
    int taps;
    Texts page;
    Texts heard;
  };
  const std::string a = "clock_1.jpg";
  const std::string b = "clock_2.jpg";
  // Sounds pair with strips by position: in the second case the empty first entry adds nothing to
  // the shutter, gears.mp3 comes with the second strip, and thunder.mp3 has no strip and stays
  // silent. Blanks that fill up the end make no sound, but an empty strip between two others has
  // its shutter. Strips past the fourth are dropped, and a picture that does not exist leaves a
  // gap while its shutter still sounds. A lone strip still takes one tap before the one that ends
  // the scene.
  const std::vector<Case> cases{
      {a, "null", 1, {a, kBlank, kBlank, kBlank}, {kShutter}},
      {a + "," + b + ",",
       ",gears.mp3,thunder.mp3",
       1,
       {a, b, kBlank, kBlank},
       {kShutter, kShutter, "gears.mp3"}},
      {a + ",," + b,
       "gears.mp3",
       2,
       {a, kBlank, b, kBlank},
       {kShutter, "gears.mp3", kShutter, kShutter}},
      {concat(a, ",", b, ",", b, ",", a, ",", b, ",", b), "", 3, {a, b, b, a}, Texts(4, kShutter)},
      {"nothing.jpg," + b, "null", 1, {b, kBlank, kBlank}, Texts(2, kShutter)},
  };
  Rows table;
  // The strips differ from case to case, so they also serve to give each row a code of its own.
  for (const Case& row : cases) {
    table.push_back(
        {{"Code", "COMICS_" + row.strips}, {"Strips", row.strips}, {"Sound", row.sound}});
  }
  writeScript("Comics.json", table);

  for (const Case& row : cases) {
    SCOPED_TRACE(row.strips);
    enter("COMICS_" + row.strips);
    for (int tap = 0; tap < row.taps; ++tap) {
      wait(1.5);
      tapAside();
    }
    wait(1.5);
    EXPECT_EQ(page(), row.page);
    EXPECT_EQ(heard(), row.heard);
    tapAside();
    EXPECT_TRUE(hasReadOn());
  }
}

}  // namespace
}  // namespace mirthvale
