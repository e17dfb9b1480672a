/*
 * Builds one chat message and works out how much room it takes. The constructor picks the
 * pictures, corner and starting place for its side, and setMessageBackground() then sets the text
 * and lays out that side. Both layouts wrap the text first, because fitBubble() and heightAt()
 * size the bubble by the label's line count. They end by setting takenHeight, which rowHeight()
 * reports and the drawing test relies on; it stays zero until a text is set.
 */
#include "Classes/Scene/Message/Holder.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/Canvas.h"
#include "engine/scene/Director.h"

namespace mirthvale {
namespace {

constexpr const char* kPlayersBubble = "message_input_box_1.png";
constexpr const char* kIncomingBubble = "message_input_box_2.png";
constexpr TextStyle kTextStyle{.size = {.phone = 30, .tablet = 58}, .align = Align::Left};
constexpr Fraction kUpperRight{1, 1};
constexpr Fraction kLowerRight{1, 0};

// Shares of the window's width.
constexpr ByLayout<float> kIncomingLeft{.phone = 0.21f, .tablet = 0.15f};
constexpr float kPlayersRight = 0.95f;

// Shares of the holder's width.
constexpr float kTailMargin = 0.08f;
constexpr float kLeastFarMargin = 0.02f;
constexpr float kIncomingMargins = 0.14f;
constexpr float kPlayersMargins = 0.13f;
constexpr float kPlayersTextBlock = 1.15f;

// Shares of the holder's height.
constexpr float kTextTop = 0.85f;
constexpr float kLineHeight = 0.65f;

// What each further line adds, as a share of the height of the player's bubble picture.
constexpr ByLayout<float> kBubbleGrowth{.phone = 2.0f / 3, .tablet = 4.0f / 7};
constexpr float kPlayersRowGrowth = 2.0f / 3;

constexpr float kAvatarGap = 18;
constexpr float kRowGap = 20;

}  // namespace

// isFromPlayer() reads `side` while `bubble` is being initialised, so `side` must stay declared
// before `bubble` in the class. `reference` is measured from the player's bubble picture on both
// sides.
Holder::Holder(Side side, const std::string& avatarPicture, float textShare)
    : Sprite(interfacePicture("message_input_box.png")),
      side(side),
      textShare(textShare),
      reference(Sprite(interfacePicture(kPlayersBubble)).size()),
      bubble(make<NineSlice>(interfacePicture(isFromPlayer() ? kPlayersBubble : kIncomingBubble))),
      label(addText(this, "", kTextStyle, kUpperLeft, 2)) {
  setVisible(false);
  setAnchor(isFromPlayer() ? kLowerRight : kLowerLeft);
  setPosition(director().windowSize().at({isFromPlayer() ? kPlayersRight : kIncomingLeft, 0}));
  label->setAnchor(kUpperLeft);
  label->setTag(100);

  if (!isFromPlayer()) {
    avatar = addPicture(this, avatarPicture, kUpperLeft);
    avatar->setAnchor(kUpperRight);
    avatar->setPosition({-kAvatarGap, height()});
    avatar->setTag(101);
  }
  bubble->setAnchor(isFromPlayer() ? kUpperRight : kUpperLeft);
  // Anchor and place are the same upper corner, so the bubble grows downwards and away from its
  // own side of the window.
  addAt(this, bubble, bubble->anchor())->setTag(103);
}

void Holder::setMessageBackground(const std::string& text) {
  label->setText(text);
  isFromPlayer() ? layOutPlayers() : layOutIncoming();
}

void Holder::layOutIncoming() {
  label->setDimensions({textShare * width(), 3 * height()});
  const float textWidth = label->textSize().width;
  // With w as the holder's width, one line gives text + 0.14w: 0.08w on the left for the tail and
  // 0.06w on the right. Several lines give at least w, and more when the text would come within
  // 0.02w of the right edge.
  fitBubble(label->lineCount() < 2
                ? textWidth + kIncomingMargins * width()
                : std::max(width(), textWidth + (kTailMargin + kLeastFarMargin) * width()),
            kTailMargin * width());
  takenHeight = std::floor(std::max(bubble->height(), avatar->height())) + kRowGap;
}

void Holder::layOutPlayers() {
  label->setDimensions({reference.width, 3 * height()});
  if (label->lineCount() < 2) {
    const float textWidth = label->textSize().width;
    // The bubble ends at the holder's right edge and the text 0.08w before it, which leaves 0.05w
    // of the 0.13w on the left.
    fitBubble(textWidth + kPlayersMargins * width(), (1 - kTailMargin) * width() - textWidth);
  } else {
    // The narrower block may take a line more, so the lines are counted after this.
    label->setDimensions({width(), 0});
    fitBubble(reference.width, reference.width - kPlayersTextBlock * width());
  }
  takenHeight = heightAt(kPlayersRowGrowth) + kRowGap;
}

float Holder::heightAt(float growth) const {
  // With three lines and a growth of 2/3, the two further lines add 4/3 of the reference height.
  // The lower bound of zero keeps a label without lines from shrinking the bubble.
  const auto furtherLines = static_cast<float>(std::max(label->lineCount() - 1, 0));
  return std::floor(height() + growth * reference.height * furtherLines);
}

void Holder::fitBubble(float bubbleWidth, float textLeft) {
  // Only a thin band low in the picture stretches, which leaves the tail and the corners whole.
  Rect middle{30, 0.75f * height(), width() - 60, 0.25f * height() - 10};
  if (label->lineCount() > 1) {
    middle.height -= ByLayout<float>{.phone = 4, .tablet = 10};
    label->setLineHeight(kLineHeight * height());
    label->setDimensions(
        {label->width(), static_cast<float>(label->lineCount()) * reference.height});
  } else if (isFromPlayer()) {
    middle.x = 10;
    middle.width = width() - 30;
  }
  bubble->setCapInsets(middle);
  bubble->setSize({bubbleWidth, heightAt(kBubbleGrowth)});
  label->setPosition({textLeft, kTextTop * height()});
}

// Most of a long chat is scrolled out of sight, and costs only this test.
void Holder::drawWithChildren(Canvas& canvas, const Transform& toScreen) const {
  // The content hangs from the top, so the tested area reaches down from there: a height of 80
  // with 200 taken spans -120 to 80.
  if (canvas.shows(toScreen.bounds({0, height() - takenHeight, width(), takenHeight}))) {
    Sprite::drawWithChildren(canvas, toScreen);
  }
}

}  // namespace mirthvale
