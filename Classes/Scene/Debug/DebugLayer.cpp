/*
 * Puts two red text buttons over the home screen, each of which opens one debug log on a white
 * page. init builds the page and the scroll views hidden, and toggle then switches a view, the
 * page and the buttons together. One log can be open at a time: a button does nothing while the
 * other log is showing. Opening hides the buttons, so a touch in the upper left corner has to
 * bring them back before the log can be closed.
 */
#include "Classes/Scene/Debug/DebugLayer.h"

#include "Classes/DebugMessage.h"

namespace mirthvale {
namespace {

constexpr ByLayout<float> kButtonTextSize{.phone = 45, .tablet = 66};
constexpr float kButtonLineWidth = 100;
constexpr ByLayout<float> kButtonColumn{.phone = 0.15f, .tablet = 0.1f};
constexpr Color kRed{255, 0, 0};
constexpr ByLayout<float> kLogTextSize{.phone = 27, .tablet = 55};
/// The lower right end of the corner that brings the buttons back.
constexpr Fraction kCornerEnd{0.25f, 0.75f};

/// A log's scroll view, which tells the overlay when it scrolls.
class LogScrollView : public ScrollView {
 public:
  LogScrollView(Size size, DebugLayer* delegate) : ScrollView(size), delegate_(delegate) {}

 protected:
  void scrolled() override { delegate_->scrollViewDidScroll(this); }

 private:
  DebugLayer* delegate_;
};

// Also writes the whole text to the engine's log, so building the overlay prints both logs once.
std::string readLog(int kind) {
  std::string text = DebugMessage::GetInstance()->getDebugInfo(kind);
  log("debug", kind, "=====\n:", text);
  return text;
}

}  // namespace

bool DebugLayer::init() {
  debugBackground = addPicture(this, "white.jpg", kCentre, 28);
  debugBackground->setVisible(false);

  debugMenu = addMenu(this, 29);
  // Both buttons stand inside the corner that onTouchBegan watches: x is 0.15 or 0.1, below 0.25,
  // and y is 0.95 or 0.85, above 0.75.
  addLogButton("firebase", {kButtonColumn, 0.95f}, &DebugLayer::showFirebaseDebugView);
  addLogButton("adDebug", {kButtonColumn, 0.85f}, &DebugLayer::showAdDebugView);

  fireView = addLogView(DebugMessage::kAnalyticsLog, {0.05f, 0.07f});
  adView = addLogView(DebugMessage::kAdLog, {0.02f, 0});
  listen({.touchBegan = std::bind_front(&DebugLayer::onTouchBegan, this),
          .touchMoved = std::bind_front(&DebugLayer::onTouchMoved, this),
          .touchEnded = std::bind_front(&DebugLayer::onTouchEnded, this)});
  return true;
}

void DebugLayer::addLogButton(const char* title, Fraction place,
                              void (DebugLayer::*handler)(Button*)) {
  auto* label = make<Label>(title, kGothic, kButtonTextSize);
  label->setColor(kRed);
  label->setAlign(Align::Centre);
  label->setMaxLineWidth(kButtonLineWidth);
  addAt(debugMenu, make<Button>(label, std::bind_front(handler, this)), place);
}

DebugLayer::LogView DebugLayer::addLogView(int kind, Fraction margin) {
  ScrollView* scrollView = addChild(make<LogScrollView>(size(), this), 30);
  scrollView->setVisible(false);

  const TextStyle style{
      .size = kLogTextSize, .color = kBlack, .widthShare = 1 - 2 * margin.x, .align = Align::Left};
  Label* label = addText(scrollView->container(), readLog(kind), style, {margin.x, 0}, 10);
  label->setAnchor(kLowerLeft);
  // The label is anchored at its lower left, so the extra height ends up above the text: a margin
  // of 0.07 in a window 1000 high leaves 70. The label has to exist first, as its height is needed
  // here.
  scrollView->container()->setSize({width(), label->height() + margin.y * height()});
  scrollView->scrollToTop();
  return {scrollView, label};
}

void DebugLayer::showFirebaseDebugView(Button* /*button*/) {
  if (adView.isOpen()) return;
  // Read again on the way open, so that the page has what was logged since init.
  if (!fireView.isOpen()) fireView.label->setText(readLog(DebugMessage::kAnalyticsLog));
  toggle(fireView);
}

void DebugLayer::showAdDebugView(Button* /*button*/) {
  if (!fireView.isOpen()) toggle(adView);
}

void DebugLayer::toggle(const LogView& view) {
  const bool opens = !view.isOpen();
  view.scrollView->setVisible(opens);
  debugBackground->setVisible(opens);
  debugMenu->setVisible(!opens);
  // While this is set, Home ignores taps on its own buttons, which still lie behind the page.
  flags().setSubTouchSign(opens);
}

bool DebugLayer::onTouchBegan(Vec2 point) {
  const Vec2 cornerEnd = at(kCornerEnd);
  if (point.x < cornerEnd.x && point.y > cornerEnd.y) debugMenu->setVisible(true);
  return true;
}

}  // namespace mirthvale
