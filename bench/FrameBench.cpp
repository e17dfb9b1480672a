// The game's own work, on the virtual clock and without the rasteriser.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <numeric>

#include "Classes/Scene/ReadStory/ReadStory.h"
#include "Classes/Scene/ReadStory/ReadStoryAttribute.h"
#include "bench/Measuring.h"
#include "engine/gfx/TextureUploads.h"
#include "engine/io/Files.h"
#include "tests/harness/AutoPlayer.h"

namespace mirthvale {
namespace {

// About 16.67 ms, the unit in which the counters of this benchmark give their times.
constexpr double kFrameMilliseconds = 1000.0 / 60;
constexpr Vec2 kDialogueBand{20, 200};
constexpr const char* kLongLine =
    R"({"Character": "Orvel", "Character_Pic": "orvel_calm.png", "Dialogue": "It has been ten past )"
    R"(seven since spring, and the Keeper does not come down any more, not even on Thursdays."})";

/// The game, drawn as far as the frame's triangles.
class Backstage : public Harness {
 public:
  Backstage() { launchGame(); }

  const Canvas& draw() {
    // The same canvas serves each call, so the reference that an earlier call returned shows the
    // newest drawing.
    director().draw(canvas_);
    return canvas_;
  }
  void drawnFrame() {
    frame();
    draw();
  }

  /// Writes `first`, then `row` so many times, as a file of the script folder.
  static void writeScript(const char* name, std::string first, const std::string& row, int count) {
    while (count-- > 0) first += "," + row;
    // By now `first` holds the whole list of count + 1 rows: a count of 499 makes 500 rows, and 0
    // leaves the first row alone. The folder comes from files(), so a Backstage must be alive when
    // a script is written.
    const std::string folder = concat(files().writableFolder(), kEnglishRoot, "script/");
    if (!Files::createFolder(folder) || !Files::write(folder + name, "[" + first + "]")) {
      // Going on would measure whatever script was there before.
      throw std::runtime_error("cannot write " + folder + name);
    }
  }
  void openReader() {
    // The reader is opened as for a new game. The frame after the change of scene belongs to the
    // opening, so a caller that times this method times that frame too.
    ReadStoryAttribute::setGameSelectStatus(ReadStoryAttribute::isNewGame());
    changeScene(ReadStory::createScene, Transition::Cut);
    frame();
  }

 private:
  Canvas canvas_;
};

// Gives the times as shares of a frame: a mean of 1.667 ms is reported as 10 %. `frames` must not
// be empty, since the mean divides by its size and percentile() throws.
void reportShareOfFrame(benchmark::State& state, const Samples& frames) {
  const double mean =
      std::reduce(frames.begin(), frames.end()) / static_cast<double>(frames.size());
  state.counters["mean_%_of_frame"] = 100 * mean / kFrameMilliseconds;
  state.counters["p99_%_of_frame"] = 100 * percentile(frames, 99) / kFrameMilliseconds;
}

// Each iteration times 120 frames one by one, then waits and taps for more text. Fifty iterations
// give 6000 samples and 50 taps, against the 101 rows of the script.
void frameInTheWipe(benchmark::State& state) {
  Backstage stage;
  Backstage::writeScript("CH1.json", kLongLine, kLongLine, 100);
  stage.openReader();
  // Drawn once untimed, so that the work of a first drawing stays out of the samples.
  stage.draw();
  Samples frames;
  while (state.KeepRunning()) {
    for (int i = 0; i < 120; ++i) frames.push_back(millisecondsOf([&] { stage.drawnFrame(); }));
    // The wait and the tap lie outside the samples, though the library's own time per iteration
    // includes them.
    stage.wait(2);
    stage.tap(kDialogueBand);
  }
  reportShareOfFrame(state, frames);
}
BENCHMARK(frameInTheWipe)->Iterations(50)->Unit(benchmark::kMillisecond);

void frameInAChatOf500Rows(benchmark::State& state) {
  Backstage stage;
  Backstage::writeScript("CH1.json", R"({"Feature_Code": "MESSAGE_1"})", kLongLine, 1);
  Backstage::writeScript(
      "Message.json", R"({"Code": "MESSAGE_1", "From": "Orvel", "Dialogue": "Hi"})",
      R"({"Dialogue": "The buns are out of the oven, and there are far too many."})", 499);
  stage.openReader();
  // Long enough for 2.2 on the virtual clock for each of the 500 rows, before the first sample is
  // taken.
  stage.wait(1100);
  stage.draw();
  Samples frames;
  while (state.KeepRunning()) frames.push_back(millisecondsOf([&] { stage.drawnFrame(); }));
  reportShareOfFrame(state, frames);
}
BENCHMARK(frameInAChatOf500Rows)->Iterations(10'000)->Unit(benchmark::kMillisecond);

/// Over a whole reading: every tap that leads to another row and the frame that shows it, with the
/// saving and with the pictures that the row brings.
void fromATapToTheNextRow(benchmark::State& state) {
  Samples taps;
  while (state.KeepRunning()) {
    // A new game for each iteration, so that each one reads from the launch onwards.
    Backstage stage;
    std::ignore = stage.window();  // for its graphics context
    TextureUploads uploads;
    AutoPlayer player(stage, {.option = 1});
    // Two goals in turn: on until the story is open, then on until the home screen is back. With
    // the second goal alone, a game that starts at home would be finished before its first tap.
    for (const char* scene : {"ReadStory", "Home"}) {
      while (Harness::scene() != scene) {
        // Kept from before the tap, since a count that differs afterwards is the sign that the tap
        // led to another row.
        const std::string row = progress().getChapterCount();
        const auto place = player.decide();
        // When the player has no place to tap, only the drawing is timed, and the sample is
        // dropped below.
        const double time = millisecondsOf([&] {
          if (place) stage.tap(*place);
          uploads.prepare(stage.draw());
        });
        if (place && progress().getChapterCount() != row) taps.push_back(time);
        stage.wait(AutoPlayer::kPause);
        // Pictures that turn up during the pause are prepared here, untimed, and do not burden the
        // next tap's sample.
        uploads.prepare(stage.draw());
      }
    }
  }
  state.counters["taps"] = static_cast<double>(taps.size());
  state.counters["median_frames"] = median(taps) / kFrameMilliseconds;
  state.counters["p99_frames"] = percentile(taps, 99) / kFrameMilliseconds;
}
BENCHMARK(fromATapToTheNextRow)->Iterations(3)->Unit(benchmark::kMillisecond);

// Times the opening of a chapter of 1000 rows and one of 10000, in turn, so that a slow spell of
// the machine falls on both.
void openingALongChapter(benchmark::State& state) {
  Backstage stage;
  std::map<int, Samples> times;
  while (state.KeepRunning()) {
    for (const int rows : {1'000, 10'000}) {
      // Both sizes start alike: from a chapter of one row, with no freed memory left to reuse.
      Backstage::writeScript("CH1.json", kLongLine, kLongLine, 0);
      stage.openReader();
      // The first row is not in the count, hence rows - 1.
      Backstage::writeScript("CH1.json", kLongLine, kLongLine, rows - 1);
      malloc_trim(0);
      times[rows].push_back(millisecondsOf([&] { stage.openReader(); }));
    }
  }
  state.counters["1000_rows_ms"] = median(times[1'000]);
  state.counters["10000_rows_ms"] = median(times[10'000]);
  // Near 10 when the time grows in step with the rows, lower when a fixed cost outweighs them.
  state.counters["ratio"] = median(times[10'000]) / median(times[1'000]);
}
BENCHMARK(openingALongChapter)->Iterations(21)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mirthvale
