/*
 * Fills a bar by one percent per tick and tells the subclass through `barIsDone` when it is nearly
 * full.
 */
#include "Classes/Scene/Loadding/LoadingBar.h"

namespace mirthvale {
namespace {

constexpr Fraction kBarAt{0.5f, 0.13f};
constexpr TextStyle kPercentStyle{.size = {.phone = 40, .tablet = 66}, .color = {247, 204, 168}};

}  // namespace

void LoadingBar::addBar() {
  flags().setLoadingIsPonit(false);
  addPicture(this, "loading_bg.png", kCentre);
  addPicture(this, "jindutiao_bg.png", kBarAt, 3);
  bar = addAt(this, make<ProgressBar>(FielManagementPath("jindutiao.png")), kBarAt, 5);
  bar->setTag(10);
  progressLabel = addText(this, "0 %", kPercentStyle, {0.5f, 0.08f}, 3);
  schedule("updateProgress", {.delay = 0.5, .interval = 0.02}, [this] { updateProgress(); });
}

void LoadingBar::updateProgress() {
  progressLabel->setText(concat(bar->percent(), "%"));
  bar->setPercent(bar->percent() + 1);
  // From an empty bar the 98th tick is the first to pass, about 0.5 + 97 x 0.02 = 2.44 s after
  // `addBar`. The label then reads 97%, as it is written before the step.
  if (bar->percent() > 97) barIsDone();
}

}  // namespace mirthvale
