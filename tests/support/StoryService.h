/*
 * Stands in for the more-stories service: it builds the JSON list and serves it with its icons
 * from a loopback server, to which the constructor points the game's options. Tests can fill the
 * game's cache beforehand, and afterwards compare the files in it and the icons asked for.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>

#include "Classes/Settings.h"
#include "engine/host/Desktop.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Playtest.h"

namespace mirthvale {

/// A playtest with the more-stories service on loopback.
class StoryService : public Playtest {
 protected:
  static constexpr const char* kListPath = "/more/android_mirthvale/en//";
  static constexpr const char* kCache = "qeb/MoreStory/";

  // This has to happen before the launch, which passes `options` to the game.
  StoryService() { server.attach(options); }

  static std::string iconAddress(const std::string& fileName) {
    return concat("https://cdn.", kDomain, "/icons/", fileName);
  }

  /// "Story 0", "Story 1"... with these icons: whole addresses, or file names on the server.
  static std::string listOf(const Texts& icons) {
    std::string apps;
    for (std::size_t i = 0; i < icons.size(); ++i) {
      // A colon marks a whole address. "a.jpg" becomes a file under /icons/ on the cdn host, where
      // `serveIcons` puts it.
      apps += concat(i > 0 ? "," : "", R"({"name": "Story )", i, R"(", "url": "https://s.test/)", i,
                     R"(", "icon": ")", contains(icons[i], ":") ? icons[i] : iconAddress(icons[i]),
                     R"("})");
    }
    return R"({"apps": [)" + apps + "]}";
  }

  static std::string bytesOf(const std::string& file) {
    // A file that cannot be opened reads as empty, not as an error.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static std::string packaged(const std::string& path) {
    return bytesOf(desktop::programFolder() + "Resources/qeb/res/" + path);
  }
  static std::string jpeg() { return packaged("MoreStory/Android/ZELQ0001.jpg"); }

  void serveList(const std::string& list) { server.serve(kListPath, {list}); }
  void serveIcons(const Texts& fileNames) {
    // Each name gets the same packaged picture, so icons differ by name and not by content.
    for (const std::string& name : fileNames) server.serve("/icons/" + name, {jpeg()});
  }

  void cache(const std::string& name, const std::string& bytes) { writeFile(kCache + name, bytes); }
  [[nodiscard]] std::string cachedList() const {
    return bytesOf(folder.path() + kCache + "MoreStory.json");
  }
  [[nodiscard]] Texts cachedFiles() const {
    Texts names;
    // Throws if the cache folder does not exist.
    for (const auto& file : std::filesystem::directory_iterator(folder.path() + kCache)) {
      names.push_back(file.path().filename());
    }
    // A directory is listed in no particular order.
    std::ranges::sort(names);
    return names;
  }

  /// The file names of all requests but those for the list, in order.
  [[nodiscard]] Texts iconRequests() const {
    Texts names;
    for (const std::string& address : server.requests()) {
      if (!contains(address, kListPath)) names.push_back(fileName(address));
    }
    return names;
  }

  // Destroyed before the base's `game`, so the server is gone by the time the game ends.
  LoopbackServer server;
};

}  // namespace mirthvale
