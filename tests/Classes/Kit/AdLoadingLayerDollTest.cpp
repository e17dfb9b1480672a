/*
 * Puts the loading layer over the running home scene, then checks by tap and by screenshot that it
 * blocks, covers and keeps moving.
 */
#include "Classes/Kit/AdLoadingLayerDoll.h"

#include "tests/support/Playtest.h"

namespace mirthvale {
namespace {

using AdLoading = PlaytestOnBothLayouts;
ON_BOTH_LAYOUTS(AdLoading);

TEST_P(AdLoading, CoversTheScreenWithALoopingAnimation) {
  launch();
  director().runningScene()->addChild(AdLoadingLayerDoll::create());
  forget();
  // This button lies beneath the layer, so silence shows that the tap never reached it.
  tap("home_new_game.png");
  wait(2.4);
  EXPECT_THAT(heard(), IsEmpty());

  const Bitmap before = game->shot();
  EXPECT_EQ(before.pixels.front(), kWhite);
  EXPECT_EQ(before.pixels.back(), kWhite);
  EXPECT_NE(before.at(before.width / 2, before.height / 2), kWhite);
  wait(1);
  EXPECT_TRUE(game->shot().pixels != before.pixels);
  EXPECT_THAT(happened().missing, IsEmpty());
}

}  // namespace
}  // namespace mirthvale
