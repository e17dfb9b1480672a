// Whole processes, most in a window on a virtual display: launch time, memory, rest, and the
// test driver's pace.

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <ctime>
#include <fstream>
#include <thread>

#include "Classes/Namespace.h"
#include "bench/Measuring.h"
#include "engine/host/Desktop.h"
#include "engine/io/Log.h"
#include "tests/support/VirtualDisplay.h"

namespace mirthvale {
namespace {

using namespace std::chrono_literals;
using Command = std::vector<std::string>;

// The picture is one of the game's own, passed as the single argument that the program insists on.
Command bareWindow() {
  return {builtProgram("bare-window"),
          desktop::programFolder() + "Resources/qeb/res/language/english/ui/home_bg.png"};
}

// The same size as the bare window, so that the ratios compare equal surfaces. The data folder is
// a temporary one, which keeps the user's saved game out of the measurement.
Command game(const TemporaryFolder& folder) {
  return {builtProgram("mirthvale"), "--size", "750x1334", "--data-dir", folder.path()};
}

/// A program started in it prints a line for each frame.
Environment spiedOn(const VirtualDisplay& display) {
  Environment environment = display.environment();
  // The dynamic linker searches a preloaded library first, so the spy's two functions stand in
  // front of SDL's and pass each call on.
  environment["LD_PRELOAD"] = builtProgram("libframe-spy.so");
  return environment;
}

/// `field` is one of those that the kernel gives in kB, such as "VmHWM:".
double mebibytes(pid_t process, const std::string& field) {
  std::ifstream status(concat("/proc/", process, "/status"));
  for (std::string word; status >> word && word != field;) {
  }
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes / 1024;
}

// Processor time of all the threads of the process since its start, so a caller takes the
// difference of two readings.
double cpuMilliseconds(pid_t process) {
  clockid_t clock{};
  timespec used{};
  clock_getcpuclockid(process, &clock);
  clock_gettime(clock, &used);
  return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

void launch(benchmark::State& state) {
  const VirtualDisplay display;
  const TemporaryFolder folder;
  const auto untilFirstFrame = [&display](const Command& command) {
    // Declared outside the timed work, so that ending the process is not part of its launch time.
    std::optional<ChildProcess> program;
    return millisecondsOf([&] { program.emplace(command, spiedOn(display)).readLine().value(); });
  };
  Samples bare;
  Samples ours;
  while (state.KeepRunning()) {
    // The two programs take turns, so that a change in the machine's load touches both medians.
    bare.push_back(untilFirstFrame(bareWindow()));
    ours.push_back(untilFirstFrame(game(folder)));
  }
  state.counters["bare_ms"] = median(bare);
  state.counters["game_ms"] = median(ours);
  state.counters["ratio"] = median(ours) / median(bare);
}
BENCHMARK(launch)->Iterations(21)->Unit(benchmark::kMillisecond);

void memory(benchmark::State& state) {
  const VirtualDisplay display;
  ChildProcess bare(bareWindow(), spiedOn(display));
  bare.readLine().value();
  std::this_thread::sleep_for(1s);
  // VmHWM is the highest resident size so far and cannot miss a peak between two readings, while
  // VmRSS below is the size at the moment.
  const double barePeak = mebibytes(bare.id(), "VmHWM:");

  Samples peaks;
  Samples held;
  while (state.KeepRunning()) {
    // Runs without the spy: its frame lines would mix with the "done" that ends each reading, and
    // readLine() would return too early.
    ChildProcess reader({builtProgram("endless-reader")}, display.environment());
    for (int reading = 0; reading < 10; ++reading) {
      reader.writeLine("read");
      reader.readLine().value();
      peaks.push_back(mebibytes(reader.id(), "VmHWM:"));
      held.push_back(mebibytes(reader.id(), "VmRSS:"));
    }
  }
  state.counters["bare_MiB"] = barePeak;
  state.counters["peak_MiB"] = peaks.at(0);
  state.counters["peak_ratio"] = peaks.at(0) / barePeak;
  // Near 1 when ten readings leave no more memory in use than the first did. The fixed places 0
  // and 9 are the first and the tenth reading of the first process.
  state.counters["tenth_to_first"] = held.at(9) / held.at(0);
}
BENCHMARK(memory)->Iterations(1)->Unit(benchmark::kSecond);

/// The home screen is still from 1 s to 3 s after its launch, between two shakes of its icon.
void atRest(benchmark::State& state) {
  VirtualDisplay display;
  const TemporaryFolder folder;
  while (state.KeepRunning()) {
    ChildProcess program(game(folder), spiedOn(display));
    const auto observe = [&](const std::string& name, std::chrono::milliseconds time) {
      // The error stream only grows, so its length now marks where the lines of the coming
      // interval begin. The spy adds one there for each frame.
      const std::string before = program.errors();
      const double cpuBefore = cpuMilliseconds(program.id());
      std::this_thread::sleep_for(time);
      state.counters[name + "_frames"] =
          static_cast<double>(std::ranges::count(program.errors().substr(before.size()), '\n'));
      // Processor time over elapsed time: 13 ms used within 1300 ms is 1 %.
      state.counters[name + "_cpu_%"] =
          100 * (cpuMilliseconds(program.id()) - cpuBefore) / static_cast<double>(time.count());
    };
    program.readLine().value();
    // Observing from 1.4 s to 2.7 s after the first frame keeps clear of both ends of the still
    // period.
    std::this_thread::sleep_for(1400ms);
    observe("still", 1300ms);

    // Finds the window by the title that the game gives it. The second after hiding it lets the
    // change settle before the counting starts.
    display.attachTo("Mirthvale");
    display.setShown(false);
    std::this_thread::sleep_for(1s);
    observe("background", 5s);
  }
}
BENCHMARK(atRest)->Iterations(1)->Unit(benchmark::kSecond);

/// A new game read by a tap on the dialogue box every second, through the test driver, against
/// the wall clock.
void driverAgainstTheClock(benchmark::State& state) {
  // These waits make 26 s and the 600 taps another 600 s, so a run covers 626 s of virtual time.
  std::vector<std::string> commands{"wait 1", "tap 375 253", "wait 10", "tap 375 528", "wait 15"};
  for (int tap = 0; tap < 600; ++tap) commands.insert(commands.end(), {"tap 375 150", "wait 1"});
  Samples timesRealTime;
  while (state.KeepRunning()) {
    ChildProcess driver({builtProgram("mirthvale-drive")});
    std::string answer;
    const double wall = millisecondsOf([&] {
      for (const std::string& command : commands) {
        driver.writeLine(command);
        // Waiting for each answer keeps the driver in step, and the last answer stays for the
        // check below.
        answer = driver.readLine().value();
      }
    });
    rapidjson::Document last;
    last.Parse(answer.c_str());
    // A pace measured on some other screen would say nothing about reading.
    if (last["scene"] != "ReadStory")
      return state.SkipWithError("the taps no longer reach a story");
    // Virtual over real time: 626 s played in 6260 ms of wall time gives 100.
    timesRealTime.push_back(last["time"].GetDouble() * 1000 / wall);
  }
  state.counters["times_real_time"] = median(timesRealTime);
}
BENCHMARK(driverAgainstTheClock)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mirthvale
