#pragma once

#include <string>

#include "Classes/Singleton.h"
#include "Classes/Text.h"
#include "engine/audio/Audio.h"

namespace mirthvale {

/// Plays the music and the effects by file name. Every sound starts at full volume or in silence,
/// as the sound switch says, and starting music stops all that plays.
class PlayBackgurounMusic : public Singleton<PlayBackgurounMusic>, public NumberText {
 public:
  /// Never becomes the current music.
  void playHomeMusic(const std::string& name);
  /// Also stores `name` as the story's music, unless the home screen is current.
  void playMusic(const std::string& name);
  /// Starts the stored music.
  void playMusicAgain();
  void pauseBackgroundMusic() const { audio().pause(musicAudioId); }
  void resumeBackgroundMusic() const { audio().resume(musicAudioId); }
  /// Restarts the current music, so it is the sound switch that decides what is heard.
  void setMusicVolume(float volume);

  /// An effect of the interface.
  void playSoundEffects(const std::string& name) { effectAudioId = playEffect(name); }
  /// Pauses the last of those and the four sounds before it.
  void pauseOneMusic() const;
  /// Sets the volume of the last of those.
  void setMusicVolume2(float volume) const { audio().setVolume(effectAudioId, volume); }

  /// A script row's effect.
  void playSoundEffects2(const std::string& name) { effect2AudioId = playEffect(name); }
  void pauseOneMusic2() const { audio().pause(effect2AudioId); }

  void stopAllMusic() const { audio().stopAll(); }
  /// The sound switch.
  [[nodiscard]] bool getMusicStatus() const;
  void resumeMusicVolume() const;

  void addMusicFile();
  [[nodiscard]] const Texts& getSoundFiles() const { return soundFiles; }
  // The volume is all or nothing, so there are no steps to take.
  void addMusicVolume(float /*step*/) const {}
  void subMusicVolume() const {}
  void changeMusicVolume() const {}

 private:
  void loop(const std::string& name);
  [[nodiscard]] PlayId playEffect(const std::string& name) const;
  [[nodiscard]] float switchVolume() const { return getMusicStatus() ? 1 : 0; }

  Texts soundFiles;
  PlayId musicAudioId = kInvalidPlayId;
  PlayId effectAudioId = kInvalidPlayId;
  PlayId effect2AudioId = kInvalidPlayId;
  std::string currentMusic;
};

[[nodiscard]] inline PlayBackgurounMusic& sound() { return *PlayBackgurounMusic::GetInstance(); }

inline void playClick() { sound().playSoundEffects("click.mp3"); }
inline void playPopupOpen() { sound().playSoundEffects("popup-open.mp3"); }
inline void playPopupClose() { sound().playSoundEffects("popup-close.mp3"); }

}  // namespace mirthvale
