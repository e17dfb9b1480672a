/*
 * Forwards log lines to the one observer registered at the time; a missing file reaches it twice,
 * as a warning line and as its bare path.
 */
#include "engine/io/Log.h"

namespace engine {
namespace {
Observer* route = nullptr;
}  // namespace

LogRoute::LogRoute(Observer& observer) { route = &observer; }
LogRoute::~LogRoute() { route = nullptr; }

void writeLog(Severity severity, std::string_view line) {
  if (route) route->logged(severity, line);
}

void reportMissing(std::string_view kind, std::string_view path) {
  warn("cannot load the ", kind, " ", path);
  if (route) route->missing(path);
}

}  // namespace engine
