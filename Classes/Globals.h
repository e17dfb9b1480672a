#pragma once

#include <string>

#include "Classes/Chapters.h"
#include "Classes/Singleton.h"

namespace mirthvale {

/// What screens leave for one another while the application runs. None of it is saved.
struct Globals : Singleton<Globals> {
  /// The sound switch: sounds start at full volume while it is set, and silently otherwise.
  bool _open_ovice = true;

  /// The home screen is current, so the music that plays is not the story's.
  bool isHome = false;
  /// A popup is open over the home screen, whose buttons and back key then do nothing.
  bool isOpenPop = false;
  /// That popup is the notice that there is no saved game.
  bool openResPop = false;
  /// The chapter at which a new game starts; the debug chooser changes it.
  int is_choose_chapter = kFirstChapter;
  /// The debug chooser's toggle shows it on even counts.
  int chooserPresses = 2;

  /// A popup is open over the reader, whose back key then does nothing.
  bool openMenuPop = false;
  /// The reader restarts the stored music at its next row.
  bool welcomeBack = false;
  /// The debug mode in which the reader steps on by itself.
  bool autoRead = false;
  float dialogueBgHeight = 0;
  /// A phone call has hidden the reader's dialogue box.
  bool hidDialogueBg = false;
  /// No conversation is open over the list of conversations, which then takes taps.
  bool listCanClick = false;
  /// The branch popup has been answered, and whether with A.
  bool chooseBranched = false;
  bool chooseBranchA = false;

  /// The task that the reader leaves for the next loading screen.
  std::string codeType;
  /// The loading screen waits for the more-stories list to close.
  bool moreGame = false;
  /// That list was opened at the start of a chapter.
  bool isChapterMoreGame = false;
  /// The story has reached an ending row.
  bool isEndding = false;
  /// Closing the more-stories list or the promotion ends the story.
  bool endMoreGame = false;
};

[[nodiscard]] inline Globals& globals() { return *Globals::GetInstance(); }

}  // namespace mirthvale
