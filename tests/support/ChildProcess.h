#pragma once

#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Owned.h"

namespace mirthvale {

/// Variables to set over the test's own; none unsets one.
using Environment = std::map<std::string, std::optional<std::string>>;

/// A process of the test's own, with all three standard streams in the test's hands. It never
/// outlives this object or the test. Waiting for one that is stuck throws after a minute.
class ChildProcess {
 public:
  struct Ending {
    /// As a shell reports it: 128 and the signal's number for a process that was killed.
    int status = 0;
    /// What `readLine` has not taken.
    std::string output;
    std::string errors;
  };

  explicit ChildProcess(const std::vector<std::string>& command,
                        const Environment& environment = {});
  /// Runs `work` in a fork of the test, and exits with its result. Assertions made there are lost.
  explicit ChildProcess(const std::function<int()>& work);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  [[nodiscard]] pid_t id() const { return id_; }
  void writeLine(const std::string& line) const;
  /// The next line of output, without its line feed; none when the output has ended.
  [[nodiscard]] std::optional<std::string> readLine();
  /// All that it has written to its standard error so far.
  [[nodiscard]] std::string errors() const;

  /// Waits for it to end of its own accord.
  Ending wait();
  /// Ends its input, and waits.
  Ending finish();
  /// Sends it `signal`, and waits.
  Ending kill(int signal);

 private:
  /// Adds to `output_`; false at the end of the output.
  bool readMore();

  pid_t id_ = -1;
  /// Its standard input and output.
  int socket_ = -1;
  engine::Owned<std::FILE, std::fclose> errors_{std::tmpfile()};
  std::string output_;
};

/// The full path of a program that is built with the tests, such as "mirthvale".
[[nodiscard]] std::string builtProgram(const std::string& name);

/// Polls in real time for what another process brings about. False when a minute was not enough.
[[nodiscard]] bool eventually(const std::function<bool()>& isDone);

}  // namespace mirthvale
