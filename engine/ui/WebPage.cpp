/*
 * Sets the blocks of a page as labels in a column. A pen starts at 0 and sinks into negative
 * heights as lines are added; once all are set, its depth gives the page's height, and the column
 * is lifted to the top. Links are noted during the layout and searched by linkAt. The layout is
 * done once, in the constructor, for a fixed width.
 */
#include "engine/ui/WebPage.h"

#include <algorithm>
#include <array>

#include "engine/Engine.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Shapes.h"
#include "engine/io/Utf8.h"

namespace engine {
namespace {

// Lengths are in ems.
constexpr std::array kSizeByHeadingLevel{1.0f, 1.7f, 1.3f, 1.1f, 1.0f, 1.0f, 1.0f};
constexpr float kMargin = 1.4f;
constexpr float kLineHeight = 1.45f;
constexpr float kGapAboveHeading = 1.1f;
constexpr float kGapAboveParagraph = 0.6f;
constexpr float kGapAboveItem = 0.3f;
constexpr float kIndent = 1.6f;
constexpr float kMarkerGap = 0.45f;
constexpr float kUnderline = 0.06f;
/// How far beside a link a finger may land.
constexpr float kLinkSlack = 0.3f;

/// Deeper lists would leave no room for their text.
constexpr int kDeepestIndent = 5;

float gapAbove(const HtmlBlock& block) {
  // A heading inside a list keeps the heading's gap.
  if (block.headingLevel > 0) return kGapAboveHeading;
  return block.listDepth > 0 ? kGapAboveItem : kGapAboveParagraph;
}

}  // namespace

WebPage::WebPage(const std::vector<HtmlBlock>& blocks, WebStyle style, float width)
    : style_(std::move(style)), column_(addChild(make<Node>())) {
  // The width must be set before the blocks, which wrap to it; the height follows from them.
  setSize({width, 0});
  for (const HtmlBlock& block : blocks) addBlock(block);
  // A pen at -500 and a text size of 30 give 42 + 500 = 542, the 42 being the lower margin.
  setSize({width, kMargin * style_.textSize - penY_});
  column_->setPosition({0, height()});
}

std::string WebPage::linkAt(Vec2 point) const {
  const auto find = [&](float slack) {
    return std::ranges::find_if(links_, [&](const Link& link) {
      const Rect reach{-slack, -slack, link.label->width() + 2 * slack,
                       link.label->height() + 2 * slack};
      return link.label->toParent().bounds(reach).contains(point - column_->position());
    });
  };
  // An exact hit goes first, so that the slack of a neighbouring link cannot take it. At a text
  // size of 30 the second search reaches 9 units further on each side.
  auto link = find(0);
  if (link == links_.end()) link = find(kLinkSlack * style_.textSize);
  return link == links_.end() ? "" : link->address;
}

void WebPage::addBlock(const HtmlBlock& block) {
  const float em = style_.textSize;
  // The face refers to the font's name in the style without copying it. A heading level above 6
  // makes the lookup throw.
  const Face face{block.headingLevel > 0 ? style_.headingFont : style_.textFont,
                  em * kSizeByHeadingLevel.at(block.headingLevel)};
  const auto indents = static_cast<float>(std::min(block.listDepth, kDeepestIndent));
  // At depth 2 and a text size of 30 the text starts at (1.4 + 3.2) * 30 = 138.
  const float left = (kMargin + indents * kIndent) * em;

  penY_ -= gapAbove(block) * em;
  if (!block.marker.empty()) addText(block.marker, face, left - kMarkerGap * em)->setAnchor({1, 1});
  addLines(block, face, left);
}

// The block is wrapped as one text; then each line gets a label for each run that it touches.
void WebPage::addLines(const HtmlBlock& block, const Face& face, float left) {
  Font* font = fonts().load(face.font);
  // Without the font the text is left out, though the gap and the marker stay.
  if (!font) return;
  std::u32string text;
  std::vector<std::size_t> runEnds;
  for (const HtmlBlock::Run& run : block.runs) {
    text += decodeUtf8(run.text);
    // Runs of "See " and "here" end at 4 and 8. Position 4 then belongs to the second, as the
    // search below looks for the first end beyond it; that also skips empty runs.
    runEnds.push_back(text.size());
  }

  const WrapRule rule{width() - left - kMargin * style_.textSize, true};
  const auto widthOf = [&](char32_t character) { return font->advance(character) * face.size; };
  std::size_t next = 0;
  for (const TextLine& line : breakLines(text, rule, widthOf)) {
    float x = left;
    // A label stops at the end of the line or of the run, whichever comes first: with runs ending
    // at 4 and 13, a line of 8 characters gets labels for 0 to 4 and 4 to 8.
    for (const std::size_t lineEnd = next + line.characters.size(); next < lineEnd;) {
      const auto runEnd = std::ranges::upper_bound(runEnds, next);
      const std::size_t length = std::min(lineEnd, *runEnd) - next;
      Label* label = addText(encodeUtf8(text.substr(next, length)), face, x);
      const std::string& link = block.runs.at(runEnd - runEnds.begin()).link;
      if (!link.empty()) makeLink(label, link);
      x += label->width();
      next += length;
    }
    // The blank at which the line broke is in neither line.
    if (text[next] == U' ' || text[next] == U'\n') ++next;
    // An empty line has no label but still takes up its height.
    penY_ -= kLineHeight * face.size;
  }
}

// Leaves the pen where it is, so a marker and the first line beside it share their top.
Label* WebPage::addText(std::string text, const Face& face, float left) {
  auto* label = column_->addChild(make<Label>(std::move(text), face.font, face.size));
  label->setColor(style_.ink);
  label->setAnchor(kUpperLeft);
  label->setPosition({left, penY_});
  return label;
}

void WebPage::makeLink(Label* label, const std::string& address) {
  label->setColor(style_.linkInk);
  label->addChild(
      make<ColorBox>(Size{label->width(), kUnderline * label->fontSize()}, style_.linkInk));
  // A link that is split over several labels gets an entry for each. The pointers hold because the
  // column keeps its labels.
  links_.push_back({label, address});
}

}  // namespace engine
