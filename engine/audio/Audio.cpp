/*
 * Keeps a table of what each voice plays and, when there is a device, has SDL_mixer play it. A
 * start ends whatever held the voice, checks the file, starts the mixer and only then fills in the
 * table, so a failed start leaves the voice idle. Later calls look the id up, change the table and
 * pass the change on if a mixer exists, which is why ids, volumes and pauses work in silence too.
 * Giving the device up destroys the mixer but not the table, from which the music is later
 * continued.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <utility>

#include "engine/Engine.h"
#include "engine/Owned.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"

namespace engine {

/// The sound device: a channel for each effect voice, and one stream for the music.
class Audio::Mixer {
 public:
  static std::unique_ptr<Mixer> open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) == 0) return std::make_unique<Mixer>();
      // SDL counts the users of a subsystem, so a failed open gives back the one just taken.
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    warn("no sound device, so the game runs silently: ", SDL_GetError());
    return nullptr;
  }

  Mixer() { Mix_AllocateChannels(kEffectVoices); }
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  // Members are destroyed only after this body has run, so both are emptied by hand: SDL_mixer's
  // sounds have to be freed before it closes.
  ~Mixer() {
    stream_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  [[nodiscard]] bool start(int voice, const std::string& file, float volume) {
    stop(voice);
    // Set before anything plays, so that the first samples already have the right loudness.
    setVolume(voice, volume);
    if (voice == kMusicVoice) {
      stream_.reset(Mix_LoadMUS(file.c_str()));
      return stream_ && Mix_PlayMusic(stream_.get(), -1) == 0;
    }
    // Room is made only when a new file is about to be decoded. The voice has been stopped by now,
    // so the effect it played may go as well.
    if (!effects_.contains(file)) forgetLongEffects();
    auto& effect = effects_[file];
    // A failed load leaves a null entry, so the next start of this file tries again.
    if (!effect) effect.reset(Mix_LoadWAV(file.c_str()));
    return effect && Mix_PlayChannel(voice, effect.get(), 0) == voice;
  }

  void stop(int voice) {
    if (voice == kMusicVoice) {
      // Freeing the stream also halts it. An effect is only halted, and its decoded samples stay
      // for the next time.
      stream_.reset();
    } else {
      Mix_HaltChannel(voice);
    }
  }

  static void setPaused(int voice, bool paused) {
    if (voice == kMusicVoice) {
      paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    } else {
      paused ? Mix_Pause(voice) : Mix_Resume(voice);
    }
  }

  static void setVolume(int voice, float volume) {
    // Volumes outside 0 to 1 are clamped; 0.5 becomes 64 of the mixer's 128 steps.
    const auto level = static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
    voice == kMusicVoice ? Mix_VolumeMusic(level) : Mix_Volume(voice, level);
  }

  [[nodiscard]] static bool isSounding() {
    for (int voice = 0; voice < kEffectVoices; ++voice) {
      // SDL_mixer counts a paused channel as playing, so the pause has to be asked for separately.
      if (Mix_Playing(voice) != 0 && Mix_Paused(voice) == 0) return true;
    }
    return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
  }

  [[nodiscard]] Seconds musicPosition() const {
    return stream_ ? Mix_GetMusicPosition(stream_.get()) : 0;
  }

  /// Starts silently, so that nothing is heard before the stream is at `position`.
  void continueMusic(const Play& music, Seconds position) {
    if (!start(kMusicVoice, files().fullPath(music.path), 0)) return;
    // A start always plays, so a pause noted in the table has to be applied again.
    setPaused(kMusicVoice, music.paused);
    Mix_SetMusicPosition(position);
    setVolume(kMusicVoice, music.volume);
  }

 private:
  /// Clicks are heard all the time and are kept; a long effect is decoded again if it comes back.
  void forgetLongEffects() {
    // Two channels of two bytes each make 4 bytes a sample frame, so a second takes 176400 bytes.
    constexpr Uint32 kBytesOfASecond = 44100 * 4;
    std::erase_if(effects_, [](const auto& entry) {
      const Mix_Chunk* effect = entry.second.get();
      for (int voice = 0; voice < kEffectVoices; ++voice) {
        // A channel still names its last chunk after it has ended, hence the second test. Chunks
        // that play or are paused must stay, since freeing one would cut it off.
        if (Mix_GetChunk(voice) == effect && Mix_Playing(voice) != 0) return false;
      }
      return !effect || effect->alen > kBytesOfASecond;
    });
  }

  Owned<Mix_Music, Mix_FreeMusic> stream_;
  // By full path.
  std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects_;
};

Audio::Audio(bool useDevice, Observer& observer)
    : observer_(observer), mixer_(useDevice ? Mixer::open() : nullptr) {}

Audio::~Audio() = default;

PlayId Audio::playMusic(const std::string& path, float volume) {
  return start(kMusicVoice, path, volume);
}

PlayId Audio::playEffect(const std::string& path, float volume) {
  // Voices are taken in turn, so an effect left paused cannot hold one for ever.
  return start(nextId_ % kEffectVoices, path, volume);
}

PlayId Audio::start(int voice, const std::string& path, float volume) {
  // An idle voice holds the invalid id, for which this does nothing. The old sound ends even if
  // the new one then fails.
  stop(voices_.at(voice).id);
  if (!files().isReadable(path) ||
      (mixer_ && !mixer_->start(voice, files().fullPath(path), volume))) {
    reportMissing("sound", path);
    return kInvalidPlayId;
  }
  voices_.at(voice) = {.id = nextId_, .path = path, .volume = volume};
  observer_.soundStarted(path, volume, voice == kMusicVoice);
  return nextId_++;
}

// Idle voices carry the invalid id, so a search for it would find one; the test turns that match
// into -1.
int Audio::voiceOf(PlayId id) const {
  const auto* play = std::ranges::find(voices_, id, &Play::id);
  if (id == kInvalidPlayId || play == voices_.end()) return -1;
  return static_cast<int>(play - voices_.begin());
}

void Audio::setPaused(PlayId id, bool paused) {
  const int voice = voiceOf(id);
  if (voice < 0) return;
  voices_.at(voice).paused = paused;
  if (mixer_) Mixer::setPaused(voice, paused);
}

// Idle voices pass the invalid id and are skipped.
void Audio::setEffectsPaused(bool paused) {
  for (int voice = 0; voice < kEffectVoices; ++voice) setPaused(voices_.at(voice).id, paused);
}

bool Audio::isPaused(PlayId id) const {
  const int voice = voiceOf(id);
  return voice >= 0 && voices_.at(voice).paused;
}

void Audio::setVolume(PlayId id, float volume) {
  const int voice = voiceOf(id);
  if (voice < 0) return;
  voices_.at(voice).volume = volume;
  if (mixer_) Mixer::setVolume(voice, volume);
}

void Audio::stop(PlayId id) {
  const int voice = voiceOf(id);
  if (voice < 0) return;
  voices_.at(voice) = {};
  if (mixer_) mixer_->stop(voice);
}

// The position is read before the mixer and its stream go. It is stored only if there was a
// device, so waking never opens one that was not wanted.
bool Audio::rest() {
  if (!mixer_) return true;
  if (Mixer::isSounding()) return false;
  restingAt_ = mixer_->musicPosition();
  mixer_.reset();
  return true;
}

void Audio::wake() {
  // Emptied at once, so a second call does nothing. If the device cannot be opened again, the game
  // goes on in silence.
  const auto position = std::exchange(restingAt_, std::nullopt);
  if (!position) return;
  mixer_ = Mixer::open();
  if (mixer_ && music().id != kInvalidPlayId) mixer_->continueMusic(music(), *position);
}

void Audio::stopAll() {
  // Stopping blanks the very entry that the loop refers to, which is harmless because the id is
  // passed by value and the array keeps its size.
  for (const Play& play : voices_) stop(play.id);
}

}  // namespace engine
