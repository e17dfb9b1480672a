/*
 * Shows a web page in a view that stays hidden until a load succeeds. Finish and failure notices
 * from the view drive the layer: a failure asks for a reload, and a success ends the waiting and
 * reveals the page. A time-out set in `init` runs against these retries and puts up the host's
 * error message.
 */
#include "Classes/Scene/Privacy/ZelqWebViewLayer.h"

#include "Classes/Settings.h"

namespace mirthvale {
namespace {

constexpr Seconds kPatience = 30;
constexpr Seconds kPauseBeforeReload = 1;

constexpr ByLayout<float> kTitleSize{.phone = 60, .tablet = 80};
constexpr ByLayout<float> kCloseScale{.phone = 0.9f, .tablet = 0.8f};
constexpr ByLayout<float> kPageTextSize{.phone = 30, .tablet = 46};
constexpr const char* kHeadingFont = "fonts/Montserrat-Regular.otf";

}  // namespace

bool ZelqWebViewLayer::init() {
  addPicture(this, "bg.png", kCentre);
  addPicture(this, "white.jpg", {0.5f, 0.4f});
  addWebView();
  addTitleBar();
  spinner = addPicture(this, "webLoading.png", kCentre, 20);
  spin(spinner);
  scheduleOnce("tanchuan", kPatience, [this] { tanchuan(); });
  return true;
}

void ZelqWebViewLayer::addWebView() {
  const WebStyle style{
      .textSize = kPageTextSize, .textFont = kGothic, .headingFont = kHeadingFont, .ink = kInk};
  const WebView::Notices notices{
      .shouldStartLoading = onWebViewShouldStartLoading,
      .didFinishLoading = std::bind_front(&ZelqWebViewLayer::onWebViewDidFinishLoading, this),
      .didFailLoading = std::bind_front(&ZelqWebViewLayer::onWebViewDidFailLoading, this)};
  WebView* webView = addChild(make<WebView>(Size{width(), 0.9f * height()}, style, notices));
  webView->setVisible(false);
  webView->load(concat("https://", kDomain, "/privacy"));
}

void ZelqWebViewLayer::addTitleBar() {
  addButton(addMenu(this, 3), "webView_close.png", {0.9f, 0.95f},
            std::bind_front(&ZelqWebViewLayer::closeCallback, this))
      ->setScale(kCloseScale);
  addAt(this, make<Label>("Info", kTitleSize), {0.5f, 0.95f}, 4);
}

bool ZelqWebViewLayer::onWebViewShouldStartLoading(WebView* /*view*/,
                                                   const std::string& /*address*/) {
  return true;
}

void ZelqWebViewLayer::onWebViewDidFinishLoading(WebView* view, const std::string& /*address*/) {
  // A failed load sends its failure notice and then a finish notice. Swallowing that one keeps the
  // failed page hidden and the time-out running; clearing the flag lets the finish of the next
  // load count.
  if (std::exchange(pageFailed, false)) return;
  stopWaiting();
  view->setVisible(true);
}

void ZelqWebViewLayer::onWebViewDidFailLoading(WebView* view, const std::string& /*address*/) {
  pageFailed = true;
  // Once the page is shown no time-out is left to end the retries, so a dead link gets none.
  if (isWaiting) scheduleOnce("reload", kPauseBeforeReload, [view] { view->reload(); });
}

void ZelqWebViewLayer::tanchuan() {
  // Waiting ends first, so that a failure reported after the message schedules no new reload. A
  // load still under way may finish later, and its page is then shown.
  stopWaiting();
  platform().showMessageOfWebView2("Network Error",
                                   "Sorry,we are unable to connect server at this time. Please "
                                   "check your internet connection and try again.");
}

void ZelqWebViewLayer::stopWaiting() {
  isWaiting = false;
  // Drops the time-out as well as a pending reload; otherwise the error message would appear over
  // a page that has loaded.
  unscheduleAll();
  spinner->setVisible(false);
}

void ZelqWebViewLayer::closeCallback(Button* /*button*/) {
  globals().isOpenPop = false;
  removeFromParent();
}

}  // namespace mirthvale
