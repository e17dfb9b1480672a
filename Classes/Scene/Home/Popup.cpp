/*
 * Builds a yes/no question whose texts are placeholders until the caller sets them. Yes marks a
 * new game as wanted and cuts to the loading scene; no and the cross dismiss the popup and let the
 * home buttons answer again.
 */
#include "Classes/Scene/Home/Popup.h"

#include "Classes/Scene/Loadding/Loadding.h"

namespace mirthvale {
namespace {

constexpr ByLayout<TextStyle> kTitleStyle{
    .phone = {.size = {70}, .color = kWhite, .widthShare = 1},
    .tablet = {.size = {52}, .color = kWhite, .widthShare = 1, .font = "fonts/Shonar.ttf"}};

}  // namespace

bool Popup::init() {
  setName("pupopLayer");
  flags().setLockStatue(302);
  openPanel(kPlainPanel, {0.5f, 0.54f});
  titleLabel = addText(panel, "title", kTitleStyle, {0.5f, 0.7f});
  contentLabel = addContent("content", 0.8f, {0.5f, 0.55f}, {.phone = 48, .tablet = 66});
  menu = addMenu(panel, contentLabel->zOrder());
  yesButton = addButton("yes_btn.png", {0.72f, 0.21f}, &Popup::okCallback);
  noButton = addButton("no_btn.png", {0.28f, 0.21f}, &Popup::noCallback);
  addButton("story_close.png", kCloseCrossAt, &Popup::closePupopLayer);
  return true;
}

void Popup::okCallback(Button* button) {
  // Keeps the home buttons shut while the scene changes.
  if (press(button, &Popup::okCallback11)) globals().isOpenPop = true;
}

void Popup::okCallback11() {
  progress().setGnewGame(true);
  removeFromParent();
  changeScene(Loadding::createScene, Transition::Cut);
}

void Popup::decline(Button* button, void (Popup::*step)()) {
  // Home's accept raised this flag and refuses taps until it is lowered, which happens here only
  // for a press that counts.
  if (press(button, step)) globals().isOpenPop = false;
}

}  // namespace mirthvale
