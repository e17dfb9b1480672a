/*
 * Turns file names into paths under the common folders and passes them to the audio engine. Home,
 * story and stored music share one routine, which stops every sound before it starts the new one
 * and keeps its play id for pausing and volume. The global switch is read as a sound starts, so
 * flipping it alone leaves running sounds as they are.
 */
#include "Classes/PlayBackgurounMusic.h"

#include "Classes/FileManagement.h"
#include "Classes/Globals.h"
#include "Classes/ManagementCenter.h"
#include "Classes/StorageCenter.h"
#include "engine/io/Log.h"

namespace mirthvale {
namespace {

std::string commonFile(const char* folder, const std::string& name) {
  return FileManagement::isUserDocumentsRes(concat(kCommonRoot, folder, name));
}

}  // namespace

void PlayBackgurounMusic::playHomeMusic(const std::string& name) {
  log(name);
  loop(name);
}

void PlayBackgurounMusic::playMusic(const std::string& name) {
  if (!globals().isHome) progress().setBackgrandMusic(name);
  currentMusic = name;
  loop(currentMusic);
}

void PlayBackgurounMusic::playMusicAgain() {
  currentMusic = progress().getBackgrandMusic();
  loop(currentMusic);
}

void PlayBackgurounMusic::setMusicVolume(float volume) {
  audio().setVolume(musicAudioId, volume);
  // Passes the field by reference to a method that assigns it; std::string allows such
  // self-assignment.
  playMusic(currentMusic);
}

void PlayBackgurounMusic::pauseOneMusic() const {
  // Counts down over consecutive ids: a last id of 12 pauses 12 to 8.
  for (int back = 0; back < 5; ++back) audio().pause(effectAudioId - back);
}

bool PlayBackgurounMusic::getMusicStatus() const { return globals()._open_ovice; }

void PlayBackgurounMusic::resumeMusicVolume() const { globals()._open_ovice = true; }

void PlayBackgurounMusic::addMusicFile() {
  for (unsigned n = 1; n <= 5; ++n) {
    soundFiles.push_back(commonFile("sound/", intToString(n) + ".mp3"));
  }
}

void PlayBackgurounMusic::loop(const std::string& name) {
  stopAllMusic();
  // An empty name means silence, and the id must not go on naming the stopped sound.
  musicAudioId = kInvalidPlayId;
  if (name.empty()) return;
  musicAudioId = audio().playMusic(commonFile("music/bg_music/", name), switchVolume());
}

PlayId PlayBackgurounMusic::playEffect(const std::string& name) const {
  return audio().playEffect(commonFile("music/sound_effect/", name), switchVolume());
}

}  // namespace mirthvale
