/*
 * Plays the game's own sounds through SDL, whose output is chosen by an environment variable
 * before the player is built. The checks of ids and reports run both with a silent device and with
 * none, as the game must not notice the difference. The others let SDL write the sound to a file
 * and judge by its last bytes whether something is playing. Sounds that start are told to
 * `listener`, while missing files and log lines arrive at `game`.
 */
#include "engine/audio/Audio.h"

#include <cstdlib>
#include <fstream>

#include "engine/io/Files.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Stage.h"

namespace mirthvale {
namespace {

using testing::ElementsAre;

constexpr const char* kTune = "qeb/res/common/music/bg_music/lake_waltz.mp3";
constexpr const char* kClick = "qeb/res/common/music/sound_effect/click.mp3";

class AudioDevice : public Stage {
 protected:
  // The environment belongs to the whole process, so the choice must not reach the tests that
  // follow.
  ~AudioDevice() override { unsetenv("SDL_AUDIODRIVER"); }

  Audio& open(const char* driver) {
    // Has to come before the player is built, since SDL looks at the variable when it opens its
    // audio.
    setenv("SDL_AUDIODRIVER", driver, 1);
    return audio_.emplace(true, listener);
  }

  Recorder listener{false};

 private:
  std::optional<Audio> audio_;
};

class AnyAudioDevice : public AudioDevice, public testing::WithParamInterface<const char*> {};
// The driver's name becomes the name of the test, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, AnyAudioDevice, testing::Values("dummy", "absent"),
                         [](const auto& test) { return test.param; });

TEST_P(AnyAudioDevice, IdsCountUpAndOldOnesReachNothing) {
  Audio& audio = open(GetParam());
  // A missing device is logged but is no failure. The string makes this a comparison of text, not
  // of pointers.
  EXPECT_EQ(game.happened().log.empty(), GetParam() == std::string("dummy"));

  const PlayId replaced = audio.playMusic(kTune, 1);
  EXPECT_EQ(audio.playMusic(kTune, 0.5f), replaced + 1);
  // Music and effects draw from one count: the effects get `replaced` + 2 up to `replaced` + 99,
  // even though so many play at once.
  for (int more = 2; more < 100; ++more) EXPECT_EQ(audio.playEffect(kClick, 1), replaced + more);
  // The replaced music, no sound at all, the oldest effect and an id not yet given out. The
  // current music, `replaced` + 1, must come through untouched.
  for (const PlayId id : {replaced, kInvalidPlayId, replaced + 2, replaced + 1000}) {
    audio.pause(id);
    audio.setVolume(id, 0);
    audio.stop(id);
  }
  EXPECT_THAT(audio.music(), testing::FieldsAre(replaced + 1, kTune, 0.5f, false));
  EXPECT_EQ(listener.happened.sounds.at(1), (Happenings::Sound{"lake_waltz.mp3", 0.5f, true}));
  EXPECT_EQ(listener.happened.sounds.at(2), (Happenings::Sound{"click.mp3", 1, false}));

  audio.stopAll();
  EXPECT_EQ(audio.music().id, kInvalidPlayId);
}

TEST_P(AnyAudioDevice, MissingSoundIsReportedAndGivesTheInvalidId) {
  Audio& audio = open(GetParam());
  EXPECT_EQ(audio.playMusic("absent.mp3", 1), kInvalidPlayId);
  // A folder exists under this name, which must not pass for a sound.
  EXPECT_EQ(audio.playEffect("fonts", 1), kInvalidPlayId);
  EXPECT_THAT(game.happened().missing, ElementsAre("absent.mp3", "fonts"));
  EXPECT_THAT(listener.happened.sounds, testing::IsEmpty());
}

TEST_F(AudioDevice, FileThatIsNoSoundIsReported) {
  Audio& audio = open("dummy");
  const std::string path = files().writableFolder() + "broken.mp3";
  ASSERT_TRUE(Files::write(path, "not a sound at all"));
  EXPECT_EQ(audio.playMusic(path, 1), kInvalidPlayId);
  EXPECT_EQ(audio.playEffect(path, 1), kInvalidPlayId);
  EXPECT_THAT(game.happened().missing, ElementsAre(path, path));
}

/// SDL's disk driver appends to a file what a loudspeaker would play.
class Loudspeaker : public AudioDevice {
 protected:
  // The path is ready here, since members are initialised before the constructor's body runs. It
  // is set before a test calls `open`.
  Loudspeaker() { setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1); }

  /// Waits until the last fifth of a second was, or was not, silent.
  [[nodiscard]] bool becomesSilent(bool isSilent) const {
    return eventually([&] {
      // At 44100 frames of four bytes, a fifth of a second is 35280 bytes.
      std::string tail(44100 * 4 / 5, '\0');
      std::ifstream file(output_, std::ios::binary);
      file.seekg(-std::ssize(tail), std::ios::end).read(tail.data(), std::ssize(tail));
      // While the file is still shorter than that, the seek fails and the answer is no for sound
      // and silence alike, so the wait goes on.
      return file && (tail.find_first_not_of('\0') == std::string::npos) == isSilent;
    });
  }
  [[nodiscard]] bool sounds() const { return becomesSilent(false); }
  [[nodiscard]] bool fallsSilent() const { return becomesSilent(true); }

  /// The first bytes that were not silence since the device was opened.
  [[nodiscard]] std::string firstSound() const {
    const std::string played = files().read(output_).value();
    // Throws if nothing but silence was played, so call it after `sounds()` held.
    return played.substr(played.find_first_not_of('\0'), 256);
  }

 private:
  std::string output_ = files().writableFolder() + "output.raw";
};

TEST_F(Loudspeaker, FollowsPauseResumeVolumeAndStop) {
  Audio& audio = open("disk");
  const PlayId music = audio.playMusic(kTune, 1);
  ASSERT_TRUE(sounds());
  audio.pause(music);
  ASSERT_TRUE(fallsSilent());
  audio.resume(music);
  ASSERT_TRUE(sounds());
  audio.setVolume(music, 0);
  ASSERT_TRUE(fallsSilent());

  // The old music is left both paused and at volume zero, so that either would be heard as silence
  // if the next one took it over.
  audio.pause(music);
  const PlayId next = audio.playMusic(kTune, 1);
  ASSERT_TRUE(sounds()) << "new music inherits neither the pause nor the volume";
  audio.stop(next);
  ASSERT_TRUE(fallsSilent());

  std::ignore = audio.playEffect("qeb/res/common/music/sound_effect/clock_bell.mp3", 1);
  ASSERT_TRUE(sounds());
  audio.stopAll();
  ASSERT_TRUE(fallsSilent());
}

TEST_F(Loudspeaker, RestsOnlyInSilenceAndGoesOnWithTheMusicWhereItWas) {
  Audio& audio = open("disk");
  const PlayId music = audio.playMusic(kTune, 1);
  ASSERT_TRUE(sounds());
  EXPECT_FALSE(audio.rest());
  audio.pause(music);
  ASSERT_TRUE(fallsSilent());
  // Read before the rest, because waking opens the device again and the file then starts anew.
  const std::string opening = firstSound();
  ASSERT_TRUE(audio.rest());

  audio.resume(music);
  audio.wake();
  ASSERT_TRUE(sounds());
  // The same bytes would mean that the music had started over.
  EXPECT_NE(firstSound(), opening);
}

}  // namespace
}  // namespace mirthvale
