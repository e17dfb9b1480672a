// How the reader presents the picture, speaker and sound columns of a row.

#include "Classes/Scene/ReadStory/ReadStory.h"
#include "Classes/Scene/ReadStory/Stage.h"
#include "engine/io/Store.h"

namespace mirthvale {
namespace {

constexpr Seconds kFadeOutTime = 0.3;
// Where pictures wait while they are not in use, as shares of the window's width.
constexpr float kCentreParked = 1.72f;
constexpr float kSideParked = 2.5f;

/// The story's pictures come from the package alone.
std::string storyPicture(const char* folder, const std::string& name) {
  // An empty name and kClear both give an empty path, so callers can pass a cell's clearing mark
  // straight on to setPicture().
  return name.empty() || name == kClear ? "" : concat(kCommonRoot, folder, name);
}

std::string figurePath(const std::string& name) { return storyPicture("character/", name); }

}  // namespace

void ReadStory::presentPictures(int line) {
  characterControl(line);
  characterPicControl(line);
  propsPicControl(line);
  backgroundControl(line);
}

std::string ReadStory::backgroundPath(const std::string& name) {
  return storyPicture("background/", name);
}

void ReadStory::rememberBackground(const std::string& name) {
  // The batch lives until the method returns and so spans both writes, the progress entry and the
  // shown-background key.
  const Store::Batch oneCommit(store());
  progress().setBackgrandPicture(name);
  store().setText(kShownBackgroundKey, name);
}

// A change takes two runs: the first fades the old picture out, the second brings the new one in.
// Between them it is settled whether the row is read at all.
void ReadStory::backgroundControl(int line) {
  // With "a" saved and "b" in the row, the first run fades "a" out, saves "b" and sets
  // backgroundChanged. The second run then finds the name equal to the saved one, clears the flag
  // and schedules the new picture.
  if (featureRunning) return;
  const std::string old = progress().getBackgrandPic();
  const std::string name = cell(line, "Background_Pic");

  if (name != kNull && name != old) {
    // The old picture is put back before its fade unless a change is already under way, when the
    // sprite is left as it is.
    if (!old.empty() && !backgroundChanged) backgroundSprite->setPicture(backgroundPath(old));
    backgroundSprite->run({fadeOut(kFadeOutTime)});
    fadeCharacters(fadeOut(kFadeOutTime));
    rememberBackground(name);
    backgroundChanged = true;
  } else if (std::exchange(backgroundChanged, false)) {
    // In this second run `old` is the picture that the first run saved, so it is the new one. The
    // wait equals the fade-out time, which keeps the swap from showing.
    pendingBackgroundPath = backgroundPath(old);
    scheduleOnce("setBackgroundPc", kFadeOutTime, [this] { setBackgroundPc(); });
  }
}

void ReadStory::setBackgroundPc() {
  backgroundSprite->setPicture(pendingBackgroundPath);
  fadeCharacters(fadeIn(0.2));
  backgroundSprite->run({fadeIn(0.8)});
}

void ReadStory::fadeCharacters(const Phase& fade) {
  for (Sprite* figure : {leftCharacterSprite, rightCharacterSprite, characterSprite}) {
    // A fade still in progress is stopped first, so that two fades do not pull at the same figure.
    figure->stopActions();
    figure->run({fade});
  }
}

void ReadStory::characterControl(int line) {
  const std::string column = cell(line, "Character");
  // An unset column keeps the last speaker, except on row 0, where it counts as narration and
  // hides the box.
  if (featureRunning || (column == kNull && line != 0)) return;

  const std::string name = replaceName(column);
  const bool isNarration = column == kNull || contains(name, "Voice") || contains(name, "voice");
  progress().setCharaterName(isNarration ? " " : name);
  isNarration ? speakerBox->hide() : speakerBox->show(name);
}

void ReadStory::characterPicControl(int line) {
  if (featureRunning) return;
  if (line == 0) progress().setCharacterPic(kClear);

  const std::string names = cell(line, "Character_Pic");
  // An unset cell keeps the pictures and places from before and makes the three figures visible
  // again.
  if (names == kNull) return AllcharacterPicAppear();

  // Two names share the cell: "A,B" has its comma at 1, so the left figure gets "A" and the right
  // one "B". The centre figure is moved out of the window rather than cleared.
  if (const std::size_t comma = names.find(','); comma != std::string::npos) {
    showFigure(leftCharacterSprite, names.substr(0, comma), kStageLeft);
    showFigure(rightCharacterSprite, names.substr(comma + 1), kStageRight);
    leftCharacterSprite->setVisible(true);
    rightCharacterSprite->setVisible(true);
    characterSprite->setPosition({kCentreParked * width(), dialogueBox->height()});
  } else {
    progress().setCharacterPic(names);
    showFigure(characterSprite, names, kCentreStage);
    // A single name uses the centre figure, so both side figures lose their pictures and wait
    // beyond the window's edge.
    showFigure(leftCharacterSprite, kClear, kSideParked);
    showFigure(rightCharacterSprite, kClear, kSideParked);
  }
}

void ReadStory::showFigure(Sprite* figure, const std::string& name, float across) {
  figure->setPicture(figurePath(name));
  figure->setPosition(standingPlace(*dialogueBox, across));
}

void ReadStory::AllcharacterPicAppear() {
  if (featureRunning) return;
  for (Sprite* figure : {leftCharacterSprite, rightCharacterSprite, characterSprite}) {
    figure->setVisible(true);
  }
}

// Alone among the columns, the prop is shown on a feature's row too.
void ReadStory::propsPicControl(int line) {
  if (line == 0) progress().setpropsPic(kClear);
  const std::string name = cell(line, "Props_Pic");
  if (name == kNull) return;
  progress().setpropsPic(name);
  propSprite->setPicture(figurePath(name));
}

void ReadStory::soundEffectControl(int line) {
  const std::string name = cell(line, "Sound_Effect");
  if (featureRunning || name == kNull) return;
  // An unset cell has already returned and leaves the sound alone; kClear is what silences it.
  name == kClear ? sound().pauseOneMusic2() : sound().playSoundEffects2(name);
}

void ReadStory::backgroundMusicControl(int line) {
  // The exchange resets the flag, so the music is resumed once per return. It comes before the
  // feature check and therefore happens on a feature's row too.
  if (std::exchange(globals().welcomeBack, false)) sound().playMusicAgain();
  const std::string name = cell(line, "Background_Music");
  if (featureRunning || name == kNull) return;
  name == kClear ? sound().stopAllMusic() : sound().playMusic(name);
}

}  // namespace mirthvale
