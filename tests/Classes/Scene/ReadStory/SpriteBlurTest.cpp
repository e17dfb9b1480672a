/*
 * Draws a blurred sprite in a running game and judges the result by the pixels of a screenshot.
 * The fixture saves a picture with one sharp edge and opens a screen just large enough to show it
 * twice, one above the other. The tests set the blur on the upper copy and count grey pixels,
 * while the lower copy shows what an unblurred picture looks like.
 */
#include "Classes/Scene/ReadStory/SpriteBlur.h"

#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "tests/support/Playtest.h"

namespace mirthvale {
namespace {

constexpr int kWidth = 32;

/// A picture that is black on the left and white on the right, shown twice: to be blurred on the
/// screen's upper row, and plain, drawn after it, on the lower.
class Blur : public Playtest {
 protected:
  Blur() {
    // The size has to be set before the game is built from the options.
    options.screen = Size{kWidth, 2};
    game.emplace(options);
    Bitmap edge(kWidth, 1, kWhite);
    std::fill_n(edge.pixels.begin(), kWidth / 2, kBlack);
    EXPECT_TRUE(savePng(edge, picture));
    director().replaceScene(make<Scene>("Stage"));
  }

  SpriteBlur* show(SpriteBlur* blurred) const {
    // Heights count from the bottom here but rows of a shot from the top, so 1.5 is the middle of
    // row 0 and 0.5 that of row 1.
    director().runningScene()->addChild(blurred)->setPosition({kWidth / 2.0f, 1.5});
    director().runningScene()->addChild(make<Sprite>(picture))->setPosition({kWidth / 2.0f, 0.5});
    return blurred;
  }

  std::vector<int> shades(int row = 0) {
    const Bitmap shot = game->shot();
    std::vector<int> reds;
    for (int x = 0; x < kWidth; ++x) reds.push_back(shot.at(x, row).red);
    return reds;
  }

  long greys(int row = 0) {
    // Shades 0, 1, 254 and 255 still pass for black and white, so a rounding error of one is not
    // taken for blur.
    return std::ranges::count_if(shades(row), [](int red) { return red > 1 && red < 254; });
  }

  std::string picture = folder.path() + "edge.png";
};

TEST_F(Blur, SpreadsAnEdgeByItsRadiusAndLeavesOtherSpritesSharp) {
  SpriteBlur* sprite = show(SpriteBlur::create(picture.c_str()));
  // Before a radius is set, the blurred sprite must look just like the plain one.
  EXPECT_EQ(shades(), shades(1));
  sprite->setBlurRadius(4);
  EXPECT_EQ(greys(), 8);
  EXPECT_TRUE(std::ranges::is_sorted(shades()));
  sprite->setBlurRadius(8);
  EXPECT_EQ(greys(), 14);
  EXPECT_EQ(greys(1), 0);
}

TEST_F(Blur, ANewRendererKeepsTheRadiusAndResetsTheSampleNumber) {
  SpriteBlur* sprite = show(SpriteBlur::createWithTexture(textures().load(picture)));
  sprite->setBlurRadius(4);
  const auto withSevenSamples = shades();
  sprite->setBlurSampleNum(2);
  EXPECT_EQ(greys(), 4);

  director().pause();  // Contexts are lost in the background.
  game->window().recreateRenderer();
  // This equals the picture taken before the sample number became 2, so radius 4 was kept and the
  // number went back to its default.
  EXPECT_EQ(shades(), withSevenSamples);
}

TEST_F(Blur, AShaderThatDoesNotBuildLeavesThePictureSharp) {
  writeFile("Shaders/example_Blur.fsh", "not a shader");
  // The broken shader must be in place and found first before the sprite is created.
  files().setSearchPaths({folder.path()});
  show(SpriteBlur::create(picture.c_str()))->setBlurRadius(4);
  EXPECT_EQ(shades(), shades(1));
  EXPECT_THAT(happened().log, Contains(HasSubstr("a shader does not compile")));
}

TEST_F(Blur, NeedsAPicture) {
  EXPECT_EQ(SpriteBlur::create("absent.png"), nullptr);
  EXPECT_EQ(SpriteBlur::createWithTexture(nullptr), nullptr);
  EXPECT_THAT(happened().log, Contains("Invalid texture for sprite"));
}

}  // namespace
}  // namespace mirthvale
