#include "Classes/Scene/Common/Typewriter.h"

#include <algorithm>

namespace mirthvale {
namespace {

constexpr TextStyle kDialogueStyle{.size = {.phone = 38, .tablet = 58}, .align = Align::Left};
constexpr ByLayout<float> kIndent{.phone = 40, .tablet = 60};
constexpr Size kMargins{90, 20};
/// Letters such as "j" reach a little to the left of their line.
constexpr float kOverhang = 2;
/// How far a text that does not fit shrinks at each try, and how small it may get.
constexpr float kShrinkStep = 0.9f;
constexpr float kSmallestShare = 0.4f;

}  // namespace

Typewriter::Typewriter(const Node& box, Pace pace, float heightShare)
    : label(addText(this, "", kDialogueStyle, kLowerLeft)), boxSize(box.size()), pace(pace) {
  setPosition({kIndent, heightShare * box.height()});
  label->setAnchor(kUpperLeft);
  label->setTag(1111);
  clear();
}

void Typewriter::start(std::string text) {
  nextText = std::move(text);
  typing = true;
}

bool Typewriter::tick(bool isHurried) {
  if (nextText) setUpText(*std::exchange(nextText, std::nullopt));

  if (spedUp || isHurried) revealedWidth += pace.hurry * boxSize.width;
  revealedWidth += boxSize.width / pace.ticksPerLine;
  uncover();
  if (revealedWidth >= boxSize.width) {
    revealedWidth = 0;
    ++lineIndex;
  }
  typing = lineIndex < label->lineCount();
  return !typing;
}

void Typewriter::setUpText(const std::string& text) {
  const float fontSize = kDialogueStyle.size;
  label->setFontSize(fontSize);
  label->setDimensions({boxSize.width - kMargins.width, boxSize.height - kMargins.height});
  label->setText(text);
  while (isShrinking && !fitsBox() && label->fontSize() > kSmallestShare * fontSize) {
    label->setFontSize(label->fontSize() * kShrinkStep);
  }
  // One line's, even for a text that breaks its own lines.
  lineHeight = label->lineHeight();
  label->setPosition({0, lineHeight});

  lineIndex = 0;
  revealedWidth = 0;
  spedUp = false;
  setVisible(true);
}

// The first line stands on the typewriter's origin, and the last must end above the box's margin.
bool Typewriter::fitsBox() const {
  const auto linesBelowTheFirst = static_cast<float>(std::max(label->lineCount() - 1, 0));
  return position().y - linesBelowTheFirst * label->lineHeight() >= kMargins.height / 2;
}

// The first line lies between 0 and `lineHeight`, and each further one below it.
void Typewriter::uncover() {
  const float bottom = -static_cast<float>(lineIndex) * lineHeight;
  const float top = bottom + lineHeight;
  setStencil({{-kOverhang, lineHeight},
              {boxSize.width, lineHeight},
              {boxSize.width, top},
              {revealedWidth, top},
              {revealedWidth, bottom},
              {-kOverhang, bottom}});
}

}  // namespace mirthvale
