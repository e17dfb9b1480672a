/*
 * Reads and writes the progress values by key in the store. Both save helpers flush after each
 * write.
 */
#include "Classes/StorageCenter.h"

#include "Classes/Chapters.h"
#include "Classes/Text.h"
#include "engine/io/Store.h"

namespace mirthvale {

void StorageCenter::clearStorage() {
  // The batch needs a name: it then stays open until the function returns and covers all three
  // saves, each of which flushes.
  const Store::Batch oneCommit(store());
  setReadStoryName("");
  setChapter(NumberText::intToString(kFirstChapter));
  setChapterCount("0");
}

std::string StorageCenter::text(const char* key) { return store().getText(key); }

bool StorageCenter::flag(const char* key) { return store().getFlag(key); }

void StorageCenter::save(const char* key, const std::string& value) {
  store().setText(key, value);
  store().flush();
}

void StorageCenter::saveFlag(const char* key, bool value) {
  store().setFlag(key, value);
  store().flush();
}

}  // namespace mirthvale
