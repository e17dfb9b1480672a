/*
 * Builds small trees of nodes and checks them by the pixels they leave, by lookup and by how long
 * they live. Handles watch nodes without keeping them alive, so they turn null when a node is
 * destroyed.
 */
#include "engine/gfx/Shapes.h"
#include "tests/support/Stage.h"

namespace mirthvale {
namespace {

using Nodes = Stage;

TEST_F(Nodes, AreDrawnByZOrderThenAsAddedAndNegativeOnesBehindTheParent) {
  Node* parent = put(make<ColorBox>(Size{20, 10}, kWhite));
  parent->addChild(make<ColorBox>(Size{5, 10}, kPureBlue), 1);
  parent->addChild(make<ColorBox>(Size{10, 10}, kPureRed));
  parent->addChild(make<ColorBox>(Size{10, 10}, kPureGreen));
  parent->addChild(make<ColorBox>(Size{30, 10}, kPureRed), -1);
  // Blue covers x up to 5, green hides the red box of the same order up to 10, white shows up to
  // 20, and the red box behind the parent sticks out up to 30.
  EXPECT_EQ(colorAt({2, 5}), kPureBlue);
  EXPECT_EQ(colorAt({7, 5}), kPureGreen);
  EXPECT_EQ(colorAt({15, 5}), kWhite);
  EXPECT_EQ(colorAt({25, 5}), kPureRed);
}

TEST_F(Nodes, PassOnTransformAndVisibilityButNotOpacity) {
  Node* parent = put(make<Node>(), {100, 100});
  Node* child = parent->addChild(make<ColorBox>(Size{20, 10}, kPureRed));
  child->setPosition({10, 0});
  parent->setScale(2);
  parent->setRotation(90);
  parent->setOpacity(0);
  // Scaled by 2, the child reaches from 20 to 60 along the parent's x axis, which the turn points
  // downwards: from y = 80 to y = 40. The parent's opacity of 0 does not hide it.
  EXPECT_EQ(inkBox(), (Rect{100, 40, 20, 40}));
  EXPECT_EQ(colorAt({110, 60}), kPureRed);
  EXPECT_TRUE(child->covers({110, 60}));
  // This point would lie on the child if the parent were scaled but not turned.
  EXPECT_FALSE(child->covers({130, 110}));

  parent->setVisible(false);
  EXPECT_TRUE(inkBox().isEmpty());
}

TEST_F(Nodes, AreFoundByTagAndName) {
  Node* plain = put(make<Node>());
  Node* named = put(make<Node>());
  named->setTag(0);
  named->setName("named");
  // A node without a tag of its own answers to -1.
  EXPECT_EQ(scene->childByTag(-1), plain);
  EXPECT_EQ(scene->childByName("named"), named);

  // No child has this tag, and nothing is removed.
  scene->removeChildByTag(7);
  scene->removeChildByTag(0);
  EXPECT_EQ(scene->childByName("named"), nullptr);
  EXPECT_EQ(scene->children().size(), 1);
}

TEST_F(Nodes, OutOfTheTreeLiveUntilTheFrameEnds) {
  const Handle neverAdded(make<Node>());
  const Handle removed(put(make<Node>()));
  const Handle itsChild(removed.get()->addChild(make<Node>()));
  const Handle moved(removed.get()->addChild(make<Node>()));
  removed.get()->removeFromParent();
  moved.get()->removeFromParent();
  // Back in the tree before the frame ends, this one survives although its former parent does not.
  put(moved.get());
  EXPECT_TRUE(neverAdded.get() && removed.get() && itsChild.get());

  game.frame();
  EXPECT_FALSE(neverAdded.get() || removed.get() || itsChild.get());
  EXPECT_TRUE(moved.get() && moved.get()->isOnStage());
}

}  // namespace
}  // namespace mirthvale
