/*
 * Turns one line of text into an action on the running game and answers with one JSON object.
 * answer() opens the object, lets carryOut() perform the command and add its own members, and then
 * appends the time, the scene and what has happened since the previous answer. Failures travel as
 * exceptions and end up as an "error" member, so the caller gets a complete object and can go on
 * with the next command.
 */
#include "tests/driver/Driver.h"

#include <array>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include "engine/io/Store.h"
#include "engine/io/Utf8.h"

namespace mirthvale {
namespace {

constexpr double kLongestWait = 1e6;

/// The `N` numbers that `text` consists of.
template <std::size_t N>
std::array<float, N> numbers(const std::string& text) {
  std::istringstream in(text);
  std::array<float, N> values{};
  for (float& value : values) in >> value;
  std::string rest;
  // Too few numbers leave the stream failed, and a further word can still be read if there are too
  // many. For two numbers, "10 20 x" is refused, while a trailing space is not.
  if (in.fail() || in >> rest) {
    throw std::invalid_argument("expected " + std::to_string(N) + " number(s)");
  }
  return values;
}

// Looks a word up among the permitted ones and throws if it is not there, so a misspelt key or
// switch changes nothing in the game.
template <class T>
T oneOf(const std::map<std::string, T>& choices, const std::string& word) {
  const auto choice = choices.find(word);
  if (choice == choices.end()) throw std::invalid_argument("unknown word: " + word);
  return choice->second;
}

double rounded(double value) { return std::isfinite(value) ? std::round(value * 1000) / 1000 : 0; }

}  // namespace

Driver::Driver(const Options& options) : harness_(options) { harness_.launchGame(); }

std::string Driver::answer(const std::string& commandLine) {
  line_.Clear();
  // The writer is bound to the buffer again, because it would otherwise go on from the document it
  // has finished.
  json_.Reset(line_);
  json_.StartObject();
  try {
    carryOut(commandLine);
  } catch (const std::exception& error) {
    writeMember("error", error.what());
  }
  json_.Key("time");
  json_.Double(harness_.time());
  writeMember("scene", Harness::scene());
  writeHappenings();
  json_.EndObject();
  return line_.GetString();
}

void Driver::carryOut(const std::string& commandLine) {
  const std::size_t space = commandLine.find(' ');
  const std::string command = commandLine.substr(0, space);
  // Just the first space separates, so "type" passes on further spaces as part of the text.
  // Without a space the whole line is the command.
  const std::string rest = space == std::string::npos ? "" : commandLine.substr(space + 1);

  if (command == "wait") {
    const auto [seconds] = numbers<1>(rest);
    if (seconds < 0 || seconds > kLongestWait) throw std::invalid_argument("no such duration");
    harness_.wait(seconds);
  } else if (command == "tap") {
    const auto [x, y] = numbers<2>(rest);
    harness_.tap({x, y});
  } else if (command == "drag") {
    const auto [fromX, fromY, toX, toY] = numbers<4>(rest);
    harness_.drag({fromX, fromY}, {toX, toY});
  } else if (command == "type") {
    harness_.type(rest);
  } else if (command == "key") {
    harness_.key(oneOf<Key>(
        {{"back", Key::Back}, {"return", Key::Return}, {"backspace", Key::Backspace}}, rest));
  } else if ((command == "background" || command == "foreground") && rest.empty()) {
    harness_.setInBackground(command == "background");
  } else if (command == "network") {
    harness_.setNetwork(oneOf<bool>({{"on", true}, {"off", false}}, rest));
  } else if (command == "get" && !rest.empty()) {
    const auto value = store().find(rest);
    json_.Key("value");
    // A key that is not stored gives null, which keeps it apart from a stored empty text. The cast
    // gives both branches the type void.
    value ? writeText(*value) : void(json_.Null());
  } else if (command == "look" && rest.empty()) {
    writeNodes();
  } else if (command == "shot" && !rest.empty()) {
    if (!savePng(harness_.shot(), rest)) throw std::runtime_error("cannot write " + rest);
  } else {
    throw std::invalid_argument("cannot read the command: " + commandLine);
  }
}

void Driver::writeNodes() {
  // Indexed by the number of seen.kind, so the order must match that enumeration; at() throws for
  // a kind beyond the four names.
  static constexpr std::array kKinds{"sprite", "label", "button", "field"};
  writeList("nodes", look(), [this](const Seen& seen) {
    json_.StartObject();
    writeMember("kind", kKinds.at(static_cast<std::size_t>(seen.kind)));
    writeMember("picture", seen.picture);
    writeMember("text", seen.text);
    writeList("box", std::array{seen.box.x, seen.box.y, seen.box.width, seen.box.height},
              [this](float value) { json_.Double(rounded(value)); });
    json_.Key("opacity");
    json_.Int(seen.opacity);
    json_.EndObject();
  });
}

void Driver::writeHappenings() {
  // Takes the record and leaves an empty one behind, so each happening is reported once, also
  // after a command that failed.
  const Happenings happened = std::exchange(harness_.happened(), {});
  writeTexts("log", happened.log);
  writeList("sounds", happened.sounds, [this](const Happenings::Sound& sound) {
    json_.StartObject();
    writeMember("file", sound.file);
    json_.Key("volume");
    json_.Double(sound.volume);
    json_.Key("loop");
    json_.Bool(sound.loops);
    json_.EndObject();
  });
  writeTexts("events", happened.events);
  writeList("host", happened.hostCalls, [this](const Happenings::HostCall& call) {
    json_.StartObject();
    writeMember("method", call.method);
    writeTexts("args", call.arguments);
    json_.EndObject();
  });
  writeTexts("missing", happened.missing);
}

void Driver::writeText(std::string_view text) {
  // JSON has to be valid UTF-8, and game texts may have been cut within a character. The size is
  // passed along, so a zero byte does not end the text early.
  const std::string sound = repairUtf8(text);
  json_.String(sound.data(), static_cast<rapidjson::SizeType>(sound.size()));
}

void Driver::writeMember(const char* name, std::string_view text) {
  json_.Key(name);
  writeText(text);
}

// The callback must write exactly one JSON value for each item, or the array is malformed.
template <class Items, class WriteItem>
void Driver::writeList(const char* name, const Items& items, WriteItem writeItem) {
  json_.Key(name);
  json_.StartArray();
  for (const auto& item : items) writeItem(item);
  json_.EndArray();
}

void Driver::writeTexts(const char* name, const std::vector<std::string>& texts) {
  writeList(name, texts, [this](const std::string& text) { writeText(text); });
}

}  // namespace mirthvale
