#include "Classes/Scene/Common/TwoLineCut.h"

#include <algorithm>

namespace mirthvale {
namespace {

/// Far more than two lines hold; it spares a hostile text thousands of layouts.
constexpr std::size_t kLongestCut = 1024;

}  // namespace

void cutToTwoLines(Label* label) {
  if (label->lineCount() <= 2) return;
  const std::string whole = label->text();
  for (std::size_t end = std::min(whole.size(), kLongestCut); end-- > 0;) {
    if (whole[end] != ' ') continue;
    label->setText(whole.substr(0, end) + "...");
    if (label->lineCount() <= 2) return;
  }
  label->setText(whole);
}

}  // namespace mirthvale
