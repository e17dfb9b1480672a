/*
 * Draws small pictures made of coloured squares and reads single pixels back, to check sprites and
 * the stretched and partly shown pictures built on them. Rows of a picture count from the top, but
 * the screen's y goes up, which the expected places rely on. Further tests cover pictures that
 * cannot be read, textures that outlive their cache and the number of batches.
 */
#include "engine/gfx/Sprite.h"

#include "engine/gfx/Canvas.h"
#include "engine/gfx/Shapes.h"
#include "engine/io/Files.h"
#include "tests/support/Stage.h"

namespace mirthvale {
namespace {

using Sprites = Stage;

TEST_F(Sprites, AreDrawnUprightAroundTheirCentre) {
  // Every colour becomes a square of 10 pixels, so this is 20 by 20 with its centre at 100, 50.
  auto* sprite = make<Sprite>(picture({{kPureRed, kPureGreen}, {kPureBlue, kWhite}}, 10));
  scene->addChild(sprite)->setPosition({100, 50});
  EXPECT_EQ(inkBox(), (Rect{90, 40, 20, 20}));
  EXPECT_EQ(colorAt({99, 50}), kPureRed);
  EXPECT_EQ(colorAt({100, 50}), kPureGreen);
  EXPECT_EQ(colorAt({99, 49}), kPureBlue);
}

TEST_F(Sprites, BlendByTheirAlphaTintAndOpacity) {
  put(make<ColorBox>(kScreen, kPureBlue));
  auto* sprite = put(make<Sprite>(picture({{{255, 255, 255, 128}}}, 10)));
  sprite->setColor(kPureRed);
  sprite->setOpacity(128);
  const Color blend = colorAt({5, 5});
  // The alpha and the opacity multiply: 128/255 times 128/255 is about 0.25. Red gets that share
  // of 255, which is 64, and the blue behind keeps the other 191. The tint takes the green out of
  // the white.
  EXPECT_NEAR(blend.red, 64, 1);
  EXPECT_EQ(blend.green, 0);
  EXPECT_NEAR(blend.blue, 191, 1);
}

TEST_F(Sprites, ShowEachNewPictureWholeThoughItTakesOverAnOldOnesStorage) {
  Sprite* sprite = put(make<Sprite>());
  const std::vector<std::pair<Color, Color>> halves{
      {kPureRed, kPureGreen}, {kPureBlue, kPureRed}, {kPureGreen, kPureGreen}, {kWhite, kPureBlue}};
  for (const auto& [upper, lower] : halves) {
    // Too large to be kept while it is not drawn; scaled to the height of the screen.
    sprite->setPicture(picture({{upper}, {lower}}, 600));
    // 600 by 1200 pixels shrink to 100 by 200, so the upper half starts at a height of 100.
    sprite->setScale(1.0f / 6);
    EXPECT_EQ(colorAt({50, 190}), upper);
    EXPECT_EQ(colorAt({50, 10}), lower);
  }
}

TEST_F(Sprites, JpegHasItsSizeAndItsPixels) {
  const std::string path = "qeb/res/language/english/ui/white.jpg";
  const Bitmap decoded = loadPicture(files().fullPath(path)).value();
  const auto* sprite = put(make<Sprite>(path));
  EXPECT_EQ(sprite->width(), decoded.width);
  EXPECT_EQ(sprite->height(), decoded.height);
  // The origin is the lower left corner, which is the bitmap's last row.
  EXPECT_EQ(colorAt({}), decoded.at(0, decoded.height - 1));
}

TEST_F(Sprites, WithoutAPictureAreEmptyAndReported) {
  const std::string folder = files().writableFolder();
  ASSERT_TRUE(Files::write(folder + "text.png", "no picture"));
  // The opening bytes of a JPEG with nothing after them.
  ASSERT_TRUE(Files::write(folder + "short.jpg", "\xFF\xD8\xFF\xE0"));
  const std::vector<std::string> paths{"absent.png", folder + "text.png", folder + "short.jpg",
                                       "fonts"};
  // These names stand for no picture, so they are logged but not listed as missing.
  const std::vector<std::string> meaningNone{"null", "qeb/res/nor", "qeb/res/"};
  for (const auto& list : {paths, meaningNone}) {
    for (const std::string& path : list) EXPECT_EQ(put(make<Sprite>(path))->size(), Size{}) << path;
  }
  EXPECT_TRUE(inkBox().isEmpty());
  // Compares order and number as well, so a name from the second list would fail it.
  EXPECT_EQ(game.happened().missing, paths);
  EXPECT_THAT(game.happened().log, testing::Contains(testing::HasSubstr("absent.png")));
}

TEST_F(Sprites, PictureThatBreaksOffDrawsNothingAndIsReportedOnce) {
  const std::string path = picture({{kPureRed}}, 10);
  // Keeps the first 40 bytes, so the file begins like a picture but lacks its pixels.
  ASSERT_TRUE(Files::write(path, files().read(path)->substr(0, 40)));
  put(make<Sprite>(path));
  EXPECT_TRUE(inkBox().isEmpty());
  // A second drawing must not report the picture again.
  EXPECT_TRUE(inkBox().isEmpty());
  EXPECT_THAT(game.happened().missing, testing::ElementsAre(path));
}

TEST_F(Sprites, KeepTheirTexturesWhenTheCacheIsDropped) {
  put(make<Sprite>(picture({{kPureRed}}, 10)));
  EXPECT_EQ(colorAt({5, 5}), kPureRed);
  put(make<Sprite>(picture({{kPureGreen}}, 10)), {10, 0});
  // The second sprite has not been drawn yet at this point, and the third is made afterwards. All
  // must still show their own picture.
  textures().dropAll();
  put(make<Sprite>(picture({{kPureBlue}}, 10)), {20, 0});
  game.frame();
  EXPECT_EQ(colorAt({5, 5}), kPureRed);
  EXPECT_EQ(colorAt({15, 5}), kPureGreen);
  EXPECT_EQ(colorAt({25, 5}), kPureBlue);
}

TEST_F(Sprites, ConsecutiveOnesOfOnePictureShareABatch) {
  const std::string red = picture({{kPureRed}}, 10);
  const std::string blue = picture({{kPureBlue}}, 10);
  for (const std::string& path : {red, red, red, blue, red}) put(make<Sprite>(path));
  // Lies just beyond the right edge, between a red sprite and the red panel. If it were drawn, it
  // would part them and make five batches instead of three: red, blue, red.
  put(make<Sprite>(blue), {kScreen.width, 0});
  put(make<NineSlice>(red));

  Canvas canvas;
  director().draw(canvas);
  EXPECT_EQ(canvas.batches().size(), 3) << "the one off the screen breaks no batch";
}

TEST_F(Sprites, NineSliceStretchesOnlyItsMiddle) {
  auto* panel = put(make<NineSlice>(picture({{kPureRed, kPureGreen, kPureGreen, kPureGreen},
                                             {kPureGreen, kWhite, kPureGreen, kPureGreen},
                                             {kPureGreen, kPureGreen, kPureBlue, kPureBlue},
                                             {kPureGreen, kPureGreen, kPureBlue, kPureBlue}},
                                            10)));
  // A place and a size from the upper left corner: the middle is the one white square, which
  // leaves caps of 10 on the left and top but 20 on the right and bottom. In a panel of 150 by 100
  // the white then covers 120 by 70, from 10 to 130 across and from 20 to 90 upwards.
  panel->setCapInsets({10, 10, 10, 10});
  panel->setSize({150, 100});
  EXPECT_EQ(inkBox(), (Rect{0, 0, 150, 100}));
  EXPECT_EQ(colorAt({9, 90}), kPureRed);
  EXPECT_EQ(colorAt({10, 95}).blue, 0);
  EXPECT_EQ(colorAt({20, 95}), kPureGreen);
  EXPECT_EQ(colorAt({20, 80}), kWhite);
  EXPECT_EQ(colorAt({120, 30}), kWhite);
  EXPECT_EQ(colorAt({130, 19}), kPureBlue);

  // The caps need 30 but have 15, so they halve to 5 and 10 and the middle vanishes.
  panel->setSize({15, 15});
  EXPECT_EQ(inkBox(), (Rect{0, 0, 15, 15})) << "caps that do not fit shrink";
  EXPECT_EQ(colorAt({2, 12}), kPureRed);
  EXPECT_EQ(colorAt({10, 5}), kPureBlue);
}

TEST_F(Sprites, ProgressBarUncoversItsPictureFromTheLeft) {
  auto* bar = put(make<ProgressBar>(picture({{kPureRed, kPureBlue}}, 20)));
  // Values are held between 0 and 100. The picture is 40 wide, so 75 percent show 30 of it.
  for (const auto& [percent, width] : {std::pair{-5, 0}, {130, 40}, {75, 30}}) {
    bar->setPercent(percent);
    EXPECT_EQ(inkBox().width, width) << percent;
  }
  EXPECT_EQ(colorAt({19, 5}), kPureRed);
  // The colours still meet at 20, so the picture is cut off and not squeezed, which would have
  // moved the border to 15.
  EXPECT_EQ(colorAt({20, 5}), kPureBlue);

  bar->setSize({160, 20});
  // The percentage stays through the new size: 75 percent of 160. The colours now meet at 80.
  EXPECT_EQ(inkBox().width, 120);
  EXPECT_EQ(colorAt({70, 5}), kPureRed);
  EXPECT_EQ(colorAt({90, 5}), kPureBlue);
}

}  // namespace
}  // namespace mirthvale
