#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/Geometry.h"

namespace engine {

class Observer;

/// Names one playing of a sound. Ids count up from 0 and are never used twice.
using PlayId = int;
inline constexpr PlayId kInvalidPlayId = -1;

/// Plays sound files. Operations on an id that is unknown or over do nothing.
class Audio {
 public:
  struct Play {
    PlayId id = kInvalidPlayId;
    std::string path;
    float volume = 1;
    bool paused = false;
  };

  /// Without a device, wanted or not, everything works the same in silence.
  Audio(bool useDevice, Observer& observer);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  /// Streams `path` over and over, in place of the music that was playing.
  [[nodiscard]] PlayId playMusic(const std::string& path, float volume);
  /// Plays `path` once, over whatever else plays.
  [[nodiscard]] PlayId playEffect(const std::string& path, float volume);

  void pause(PlayId id) { setPaused(id, true); }
  void resume(PlayId id) { setPaused(id, false); }
  /// Pauses or resumes every effect that has been started, and leaves the music alone.
  void setEffectsPaused(bool paused);
  [[nodiscard]] bool isPaused(PlayId id) const;
  void setVolume(PlayId id, float volume);
  void stop(PlayId id);
  void stopAll();

  /// Gives the device up, whose thread would go on mixing silence. False while something is still
  /// to be heard. Paused effects are lost; the music keeps its place.
  [[nodiscard]] bool rest();
  /// Takes the device back, if it was given up.
  void wake();

  /// The music; its id is the invalid one when there is none.
  [[nodiscard]] const Play& music() const { return voices_[kMusicVoice]; }

 private:
  class Mixer;
  static constexpr int kEffectVoices = 24;
  static constexpr int kMusicVoice = kEffectVoices;

  PlayId start(int voice, const std::string& path, float volume);
  void setPaused(PlayId id, bool paused);
  /// -1 when no voice plays `id`.
  [[nodiscard]] int voiceOf(PlayId id) const;

  Observer& observer_;
  std::unique_ptr<Mixer> mixer_;
  std::array<Play, kEffectVoices + 1> voices_;
  PlayId nextId_ = 0;
  /// Where the music stood, for as long as the device is given up.
  std::optional<Seconds> restingAt_;
};

}  // namespace engine
