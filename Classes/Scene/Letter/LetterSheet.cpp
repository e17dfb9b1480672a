/*
 * Lays a letter out on its paper, from left to right with a pen that each unit moves on. The
 * constructor gets the line ends from breakLetter, draws text through addUnit and boxes through
 * addBlank, and adds the cursors last. Blanks and cursors share one order, so an index into
 * blankPositions also fits showCursor.
 */
#include "Classes/Scene/Letter/LetterSheet.h"

#include <algorithm>

#include "Classes/ManagementCenter.h"
#include "Classes/Scene/Letter/LetterBreaks.h"
#include "Classes/Scene/Letter/LetterText.h"

namespace mirthvale {
namespace {

constexpr TextStyle kTitleStyle{.size = {.phone = 72, .tablet = 115}, .widthShare = 1};
constexpr ByLayout<Fraction> kTitleAt{.phone = {0.5f, 0.905f}, .tablet = {0.5f, 0.91f}};
constexpr ByLayout<Fraction> kFirstLineAt{.phone = {0.08f, 0.67f}, .tablet = {0.1f, 0.69f}};
constexpr float kLineGap = 5;

constexpr ByLayout<float> kBlankDrop{.phone = 0, .tablet = 10};
constexpr ByLayout<float> kGapAfterBlank{.phone = 5, .tablet = 10};
constexpr ByLayout<float> kCursorSize{.phone = 50, .tablet = 65};
constexpr ByLayout<Vec2> kCursorOffset{.phone = {20, 30}, .tablet = {35, 50}};

BlankPlacement blankPlacement() {
  const bool isFrench = ManagementCenter::GetInstance()->getLanguage() == "fr";
  return isFrench ? BlankPlacement::OwnLine : BlankPlacement::InLine;
}

/// A little less than four "#" for every five bytes of the answer, on a sheet of `sheetWidth`.
float blankWidth(int answerLength, float sheetWidth) {
  // The division rounds up: 10 bytes give 44 / 5 = 8 signs, 1 byte gives 1, and 0 gives an empty
  // text. The label is only measured and never joins the scene.
  const Label measure(std::string((4 * answerLength + 4) / 5, '#'), kGothic, kLetterTextSize);
  return 0.9f * std::min(measure.width(), sheetWidth);
}

}  // namespace

LetterSheet::LetterSheet(const std::string& title, const Texts& units,
                         const std::vector<int>& answerLengths)
    : Sprite(interfacePicture("post_ads_popup.png")) {
  addText(this, title, kTitleStyle, kTitleAt);

  // Must see the same units as the loop below, since the loop looks up each line end by the unit's
  // index.
  const LineBreaks breaks = breakLetter(units, answerLengths, blankPlacement());
  const Vec2 start = at(kFirstLineAt);
  Vec2 pen = start;
  float lineHeight = 0;
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (units[i] == kBlank) {
      // addBlank appends to blanks, so their number before the call is this blank's own index.
      pen = addBlank(blanks.size() < answerLengths.size() ? answerLengths[blanks.size()] : 0, pen);
    } else {
      const Label* label = addUnit(units[i], pen);
      pen.x += label->width();
      // Blanks leave this alone, so a line that ends in one uses the height of the last text
      // before it.
      lineHeight = label->lineHeight();
    }
    if (const auto lineEnds = static_cast<float>(breaks.count(i)); lineEnds > 0) {
      // A unit that is in breaks twice moves the pen down two lines, which leaves an empty one.
      pen = {start.x, pen.y - lineEnds * (lineHeight + kLineGap)};
    }
  }
  for (const Vec2 blank : blanks) addCursor(blank);
}

void LetterSheet::showCursor(std::optional<std::size_t> blank) {
  // An empty optional equals no index, so it hides all cursors.
  for (std::size_t i = 0; i < cursors.size(); ++i) cursors[i]->setVisible(i == blank);
}

Label* LetterSheet::addUnit(const std::string& unit, Vec2 pen) {
  Label* label = addChild(unit == " " ? make<Label>(unit, kLetterTextSize)
                                      : make<Label>(unit, kGothic, kLetterTextSize));
  label->setColor(kInk);
  label->setAnchor(kLowerLeft);
  label->setPosition(pen);
  return label;
}

Vec2 LetterSheet::addBlank(int answerLength, Vec2 pen) {
  const float boxWidth = blankWidth(answerLength, width());
  Sprite* box = addPicture(this, "ads_input_box.png", {}, 111);
  // A picture without width cannot be scaled to the box, and would mean a division by zero.
  if (box->width() > 0) box->setScaleX(boxWidth / box->width());
  box->setAnchor(kLowerLeft);
  box->setPosition(pen - Vec2{0, kBlankDrop});
  // Kept after the drop, so that cursors, answers and touch areas follow the box as drawn.
  blanks.push_back(box->position());
  return box->position() + Vec2{boxWidth + kGapAfterBlank, 0};
}

void LetterSheet::addCursor(Vec2 blankPosition) {
  Label* cursor = addChild(make<Label>("|", kCursorSize), 10);
  cursor->setColor(kInk);
  cursor->setPosition(blankPosition + kCursorOffset);
  blink(cursor, 0.25);
  cursors.push_back(cursor);
}

}  // namespace mirthvale
