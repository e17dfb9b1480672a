#include "Classes/Scene/Common/Typewriter.h"

namespace mirthvale {
namespace {

constexpr TextStyle kDialogueStyle{.size = {.phone = 38, .tablet = 58}, .align = Align::Left};
constexpr ByLayout<float> kIndent{.phone = 40, .tablet = 60};
constexpr Size kMargins{90, 20};
/// Letters such as "j" reach a little to the left of their line.
constexpr float kOverhang = 2;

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
  label->setDimensions({});
  label->setText(text);
  lineHeight = label->height();
  label->setDimensions({boxSize.width - kMargins.width, boxSize.height - kMargins.height});
  label->setPosition({0, lineHeight});

  lineIndex = 0;
  revealedWidth = 0;
  spedUp = false;
  setVisible(true);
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
