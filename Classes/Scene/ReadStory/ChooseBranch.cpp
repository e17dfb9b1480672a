/*
 * Offers two buttons, each of whose handlers plays the press and, after a short delay, has
 * `choose` store the answer in the globals and close the popup.
 */
#include "Classes/Scene/ReadStory/ChooseBranch.h"

#include <cmath>

namespace mirthvale {
namespace {

constexpr TextStyle kCaption{.size = {.phone = 40, .tablet = 72}};
constexpr float kCaptionShareOfBackdrop = 0.95f;
constexpr Seconds kAnswerDelay = 0.2;

}  // namespace

bool ChooseBranch::init() {
  playPopupOpen();
  backdrop = addBackdrop(this, 10);
  Menu* buttons = addMenu(backdrop, 3);
  addBranch(buttons, {0.5f, 0.6f}, &ChooseBranch::AbranchBack);
  addBranch(buttons, {0.5f, 0.4f}, &ChooseBranch::BbranchBack);
  return true;
}

void ChooseBranch::addBranch(Menu* buttons, Fraction place,
                             void (ChooseBranch::*handler)(Button*)) {
  Button* button =
      mirthvale::addButton(buttons, "story_fenzhi.png", place, std::bind_front(handler, this));
  Label* caption = addText(button, "", kCaption, kCentre, 10);
  // A backdrop 750 wide gives 712.5, rounded down to 712, as the widest caption line.
  caption->setMaxLineWidth(std::floor(kCaptionShareOfBackdrop * backdrop->width()));
}

void ChooseBranch::AbranchBack(Button* button) {
  pressAndRelease(button, &ChooseBranch::AbranchBack11, kAnswerDelay);
}

void ChooseBranch::BbranchBack(Button* button) {
  pressAndRelease(button, &ChooseBranch::BbranchBack11, kAnswerDelay);
}

void ChooseBranch::choose(bool isA) {
  // Both globals are set before the popup goes, so that whatever reads them on its dismissal finds
  // a complete answer.
  globals().chooseBranchA = isA;
  globals().chooseBranched = true;
  dismiss();
}

}  // namespace mirthvale
