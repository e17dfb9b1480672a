/*
 * Runs a command or a function in a fork whose input and output are one end of a socket pair, and
 * whose errors go to a temporary file. What it prints gathers in `output_` through `readMore`;
 * `readLine` takes lines from there, and `wait` drains the rest before it reaps the child.
 * `finish` and `kill` start the ending and leave the rest to `wait`, which can succeed once per
 * object.
 */
#include "tests/support/ChildProcess.h"

#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/host/Desktop.h"

namespace mirthvale {
namespace {

constexpr std::chrono::milliseconds kPatience{60'000};
constexpr std::chrono::milliseconds kPollingPeriod{5};
constexpr int kCannotRun = 127;
constexpr int kKilledBy = 128;

int execute(std::vector<std::string> command, const Environment& environment) {
  for (const auto& [name, value] : environment) {
    value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
  }
  std::vector<char*> words;
  for (std::string& word : command) words.push_back(word.data());
  words.push_back(nullptr);
  execvp(words.front(), words.data());
  // Reached when `execvp` has failed, as it does not return otherwise; the message lands in the
  // errors file.
  std::perror(words.front());
  return kCannotRun;
}

/// An exception must not carry the fork back into the test runner.
[[noreturn]] void exitWith(const std::function<int()>& work) noexcept {
  const int status = work();
  // `_exit` does not write out stdio's buffers, so what `work` printed would be lost.
  std::fflush(stdout);
  _exit(status);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, const Environment& environment)
    : ChildProcess([&] { return execute(command, environment); }) {}

ChildProcess::ChildProcess(const std::function<int()>& work) {
  std::array<int, 2> ends{};
  // Text still buffered at the fork would be copied into the child, and could come out twice.
  std::fflush(nullptr);
  if (!errors_ || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0 ||
      (id_ = fork()) < 0) {
    throw std::runtime_error("cannot start a process");
  }
  if (id_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    close(ends[0]);
    // The copies that `dup2` makes stay open across an exec, unlike the sockets themselves.
    dup2(ends[1], STDIN_FILENO);
    dup2(ends[1], STDOUT_FILENO);
    dup2(fileno(errors_.get()), STDERR_FILENO);
    exitWith(work);
  }
  // If the test kept this end open too, reading would never meet the end of the output.
  close(ends[1]);
  socket_ = ends[0];
}

ChildProcess::~ChildProcess() {
  if (id_ > 0) {
    ::kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
  }
  close(socket_);
}

void ChildProcess::writeLine(const std::string& line) const {
  send(socket_, (line + '\n').data(), line.size() + 1, MSG_NOSIGNAL);
}

bool ChildProcess::readMore() {
  pollfd source{.fd = socket_, .events = POLLIN, .revents = 0};
  // The minute starts afresh with each call, so a slow process that keeps writing does not count
  // as stuck.
  if (poll(&source, 1, kPatience.count()) == 0) {
    throw std::runtime_error("a process is stuck; its errors: " + errors());
  }
  std::array<char, 4096> bytes{};
  const ssize_t count = read(socket_, bytes.data(), bytes.size());
  if (count > 0) output_.append(bytes.data(), count);
  return count > 0;
}

std::optional<std::string> ChildProcess::readLine() {
  while (output_.find('\n') == std::string::npos) {
    if (!readMore()) return std::nullopt;
  }
  std::string line = output_.substr(0, output_.find('\n'));
  output_.erase(0, line.size() + 1);
  return line;
}

std::string ChildProcess::errors() const {
  std::string text;
  std::array<char, 4096> bytes{};
  ssize_t count = 0;
  // `pread` leaves the file offset alone. The child shares that offset, and would write in the
  // wrong place if it moved.
  while ((count = pread(fileno(errors_.get()), bytes.data(), bytes.size(), std::ssize(text))) > 0) {
    text.append(bytes.data(), count);
  }
  return text;
}

ChildProcess::Ending ChildProcess::wait() {
  while (readMore()) continue;
  int status = 0;
  // With `id_` back at -1, a second wait throws, and the destructor cannot signal a stranger that
  // was given the same number.
  if (id_ < 0 || waitpid(std::exchange(id_, -1), &status, 0) < 0) {
    throw std::logic_error("the process has ended before");
  }
  return {WIFSIGNALED(status) ? kKilledBy + WTERMSIG(status) : WEXITSTATUS(status),
          std::exchange(output_, {}), errors()};
}

ChildProcess::Ending ChildProcess::finish() {
  shutdown(socket_, SHUT_WR);
  return wait();
}

ChildProcess::Ending ChildProcess::kill(int signal) {
  if (id_ > 0) ::kill(id_, signal);
  return wait();
}

std::string builtProgram(const std::string& name) {
  return engine::desktop::programFolder() + name;
}

bool eventually(const std::function<bool()>& isDone) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!isDone()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(kPollingPeriod);
  }
  return true;
}

}  // namespace mirthvale
