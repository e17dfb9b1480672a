#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Observer.h"

namespace engine {

/// Sends the log to `observer` for as long as it lives. Without a route, lines are dropped.
class LogRoute {
 public:
  explicit LogRoute(Observer& observer);
  ~LogRoute();
  LogRoute(const LogRoute&) = delete;
  LogRoute& operator=(const LogRoute&) = delete;
};

void writeLog(Severity severity, std::string_view line);

/// Warns that the file at `path`, a `kind` such as "picture", cannot be loaded.
void reportMissing(std::string_view kind, std::string_view path);

/// Texts and numbers, joined.
template <class... Pieces>
[[nodiscard]] std::string concat(const Pieces&... pieces) {
  std::string text;
  const auto append = [&text]<class Piece>(const Piece& piece) {
    if constexpr (std::is_arithmetic_v<Piece>) {
      text += std::to_string(piece);
    } else {
      text += piece;
    }
  };
  (append(pieces), ...);
  return text;
}

/// One line about the normal course of things.
template <class... Pieces>
void log(const Pieces&... pieces) {
  writeLog(Severity::Note, concat(pieces...));
}

/// One line about something that is wrong.
template <class... Pieces>
void warn(const Pieces&... pieces) {
  writeLog(Severity::Warning, concat(pieces...));
}

}  // namespace engine
