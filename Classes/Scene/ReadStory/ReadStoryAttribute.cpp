/*
 * Keeps the reader's entry state between scenes. The chapter goes through progress() as text and
 * is turned back into a number on reading, while the status, the last chapter and the go-to row
 * are store() entries under the keys below. A new game writes the first chapter and then reads it
 * back through the resume getter.
 */
#include "Classes/Scene/ReadStory/ReadStoryAttribute.h"

#include "Classes/Chapters.h"
#include "Classes/StorageCenter.h"
#include "Classes/Text.h"
#include "engine/io/Store.h"

namespace mirthvale {
namespace {

constexpr const char* kStatusKey = "gamestatus";
constexpr const char* kLastChapterKey = "lastchapter";
constexpr const char* kGoToLineKey = "GoToLine";

}  // namespace

std::string ReadStoryAttribute::getGameSelectStatus() { return store().getText(kStatusKey); }

void ReadStoryAttribute::setGameSelectStatus(const std::string& status) {
  store().setText(kStatusKey, status);
  store().flush();
}

void ReadStoryAttribute::setChapterMsg(int code) {
  progress().setChapter(NumberText::intToString(code));
}

int ReadStoryAttribute::getResumeGameChapterMsg() {
  return NumberText::stringToInt(progress().getChapter());
}

int ReadStoryAttribute::getNewGameChapterMsg() {
  setChapterMsg(kFirstChapter);
  return getResumeGameChapterMsg();
}

int ReadStoryAttribute::getLastChapter() { return store().getInt(kLastChapterKey); }

void ReadStoryAttribute::setLastChapter(int code) {
  store().setInt(kLastChapterKey, code);
  store().flush();
}

int ReadStoryAttribute::getGoToLine() { return store().getInt(kGoToLineKey); }

// Unlike the status and last-chapter setters, this one asks for no flush of its own.
void ReadStoryAttribute::setGoToLine(int line) { store().setInt(kGoToLineKey, line); }

}  // namespace mirthvale
