/*
 * Writes down what the engine reports and requests, for tests to compare afterwards.
 */
#include "tests/harness/Recorder.h"

#include "engine/io/Files.h"

namespace mirthvale {

// Both callbacks do nothing, so no test opens a browser or a message box.
Recorder::Recorder(bool isDebug)
    : desktop_(isDebug, {.openAddress = [](const auto&) {},
                         .showMessageBox = [](const auto&, const auto&) {}}) {}

void Recorder::logged(Severity /*severity*/, std::string_view line) {
  happened.log.emplace_back(line);
  // The line is stored first, so the hook finds it as the last entry.
  onLog();
}

void Recorder::missing(std::string_view path) {
  const std::string name = fileName(path);
  // Compared without the folder: "a/null" is ignored too.
  const bool meansNone = name.empty() || name == "null" || name == "nor";
  if (!meansNone) happened.missing.emplace_back(path);
}

void Recorder::soundStarted(std::string_view path, float volume, bool loops) {
  happened.sounds.push_back({fileName(path), volume, loops});
}

std::optional<HostValue> Recorder::call(const HostMethod& method, const HostArguments& arguments) {
  auto answer = desktop_.call(method, arguments);
  // Neither a missing answer nor one that carries a value is recorded.
  if (answer == HostValue{}) happened.hostCalls.push_back({method.name, arguments});
  return answer;
}

void Recorder::sendEvent(const std::string& name, const std::string& /*value*/) {
  happened.events.push_back(name);
}

}  // namespace mirthvale
