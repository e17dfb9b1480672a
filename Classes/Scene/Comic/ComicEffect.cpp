/*
 * Slides the four panels of a comic page in from the sides and leaves on a tap. Setup pauses the
 * music, removes the banner ads, parks the panels outside the window and schedules the first. The
 * count of shown panels selects the next arrival, which either a tap or the automatic advance
 * schedules. The last arrival sets up the closing tap, which resumes the music, returns to the
 * reader and brings the ads back.
 */
#include "Classes/Scene/Comic/ComicEffect.h"

namespace mirthvale {
namespace {

constexpr const char* kBlankPanel = "11.jpg";
/// How far to the side a panel waits, in window widths.
constexpr float kWaitingDistance = 5;

constexpr Seconds kPanelDelay = 0.1;
constexpr Seconds kSlideTime = 0.5;
constexpr Seconds kShutterDelay = 0.3;
constexpr Seconds kSoundAfterShutter = 0.2;
/// For how long after a panel no tap is taken.
constexpr Seconds kLookingTime = 1;

/// Empty beyond the end of the list.
std::string entry(const Texts& list, std::size_t index) {
  return index < list.size() ? list[index] : "";
}

}  // namespace

ComicEffect* ComicData::createQuizLayer(const std::string& code) const {
  const Record record = getCurrentComicData(code);
  if (record.empty()) warn(FielManagementPathOfJson(), " has no row for ", code);
  return ComicEffect::createLayer(record);
}

ComicEffect::ComicEffect(const Record& record) : strips(processingMicData(record)) {
  // Without this test the text "null" would be taken for a sound's file name.
  if (record["Sound"] != kNull) panelSounds = splitEntries(record["Sound"], ',');
}

Texts ComicEffect::processingMicData(const Record& record) {
  return splitEntries(record["Strips"], ',');
}

std::string ComicEffect::FielManagementPathComic(const std::string& name) {
  return commonPicture("feature/comic/" + ManagementCenter::GetInstance()->getUiPath() +
                       (name.empty() ? kBlankPanel : name));
}

bool ComicEffect::init() {
  platform().removeBannerAds();
  sound().pauseBackgroundMusic();
  addPanels();
  scheduleNextPanel(0.01);
  return true;
}

void ComicEffect::addPanels() {
  PerPanel<Size> sizes;
  for (std::size_t i = 0; i < kComicPanels; ++i) {
    panels[i] = addChild(make<Sprite>(FielManagementPathComic(entry(strips, i))), 5);
    sizes[i] = panels[i]->size();
  }
  // The layout gives one scale for the whole page, so it needs the sizes of all the panels first.
  const ComicLayout layout = layOutComic(sizes, size());
  for (std::size_t i = 0; i < kComicPanels; ++i) {
    // Even panels wait on the left and odd ones on the right: in a window 1000 wide, at -5000 and
    // 5000.
    const float side = i % 2 == 0 ? -1 : 1;
    panels[i]->setScale(layout.scale);
    panels[i]->setPosition({side * kWaitingDistance * width(), layout.restingY[i]});
  }
}

void ComicEffect::scheduleNextPanel(Seconds wait) {
  // Indexed by the count of shown panels, so the order must be that of the panels. The check below
  // keeps a count of four from reading past the end.
  constexpr std::array kArrivals{&ComicEffect::picWillBeDisplay, &ComicEffect::moveSecondPic,
                                 &ComicEffect::moveThirdPic, &ComicEffect::moveFourPic};
  if (shownCount < kComicPanels) {
    scheduleOnce("nextPanel", wait, std::bind_front(kArrivals[shownCount], this));
  }
}

void ComicEffect::picWillBeDisplay() {
  slideIn(0);
  // Taps count from one second after the first panel starts to move.
  scheduleOnce("addOnTouchBegan00", kLookingTime, [this] { addOnTouchBegan00(); });
}

void ComicEffect::moveFourPic() {
  slideIn(3);
  scheduleOnce("addOnTouchBegan", kLookingTime, [this] { addOnTouchBegan(); });
}

void ComicEffect::slideIn(std::size_t panel) {
  // Counted before anything is scheduled, because scheduleNextPanel uses the count to pick the
  // panel after this one.
  ++shownCount;
  panels[panel]->run({moveTo(kSlideTime, {width() / 2, panels[panel]->position().y})});
  // Panels beyond the list are blank and arrive without shutter or sound.
  if (panel < strips.size()) {
    scheduleOnce("shutter", kShutterDelay, [this, panel] { playComicSoundEffect(panel); });
  }

  if (autoAdvance) scheduleNextPanel(kPanelDelay);
}

void ComicEffect::playComicSoundEffect(std::size_t panel) {
  sound().playSoundEffects("camera_shutter.mp3");
  scheduleOnce("panelSound", kSoundAfterShutter, [this, panel] { playDesignationSound(panel); });
}

void ComicEffect::playDesignationSound(std::size_t panel) const {
  const std::string name = entry(panelSounds, panel);
  if (!name.empty()) sound().playSoundEffects(name);
}

void ComicEffect::addOnTouchBegan00() {
  listen({.touchBegan = std::bind_front(&ComicEffect::onTouchBegan00, this)});
}

bool ComicEffect::onTouchBegan00(Vec2 /*point*/) {
  // The lock lasts a second from each accepted tap, so quick tapping brings in one panel, not
  // several.
  if (getTouchBeganLock()) return false;
  setTouchBeganLock(true);
  scheduleOnce("setTouchBeganUnlock", kLookingTime, [this] { setTouchBeganUnlock(); });
  if (shownCount == kComicPanels) return true;

  // The tap that brings the last strip brings the rest of the page with it.
  autoAdvance = shownCount + 1 >= strips.size();
  // With three strips and two panels shown, 2 + 1 reaches 3: this tap brings the third, and the
  // blank fourth follows by itself. No tap is needed until the last arrival listens again.
  if (autoAdvance) removeListeners();
  scheduleNextPanel(kPanelDelay);
  return true;
}

void ComicEffect::addOnTouchBegan() {
  listen({.touchBegan = std::bind_front(&ComicEffect::onTouchBegan, this)});
}

bool ComicEffect::onTouchBegan(Vec2 /*point*/) {
  sound().resumeBackgroundMusic();
  handBackToReader();
  platform().showBannerAds();
  return true;
}

}  // namespace mirthvale
