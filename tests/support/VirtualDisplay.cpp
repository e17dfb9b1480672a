/*
 * Runs a program under test on an X server without a screen, and works it from outside through
 * xdotool. The constructor starts the server and learns its display number, and `environment`
 * passes that on to programs. `attachTo` must come before clicks, `setShown` and `colorAt`, as it
 * finds the window and its place on the screen. Colours are read from the file in which the server
 * keeps its pixels.
 */
#include "tests/support/VirtualDisplay.h"

#include <arpa/inet.h>

#include <array>
#include <csignal>
#include <fstream>
#include <stdexcept>

#include "engine/io/Log.h"

namespace mirthvale {
namespace {

using engine::concat;

// The server keeps its screen in a window dump: big-endian fields, a palette, and then the pixels.
constexpr std::size_t kHeaderSizeField = 0;
// These count 32-bit fields, not bytes: field 12 begins at byte 48.
constexpr std::size_t kBytesPerLineField = 12;
constexpr std::size_t kPaletteLengthField = 19;
constexpr int kPaletteEntrySize = 12;

}  // namespace

VirtualDisplay::VirtualDisplay(engine::Size screen)
    : server_(
          {"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-fbdir", folder_.path(),
           "-screen", "0",
           concat(static_cast<int>(screen.width), "x", static_cast<int>(screen.height), "x24")}) {
  // The server prints its number once it is ready, so this line also waits for the start. No line
  // means that it ended first.
  const auto number = server_.readLine();
  if (!number) throw std::runtime_error("no X server: " + server_.errors());
  name_ = ":" + *number;
}

// Asked kindly, the server removes its socket.
VirtualDisplay::~VirtualDisplay() { server_.kill(SIGTERM); }

Environment VirtualDisplay::environment() const {
  return {{"DISPLAY", name_},
          {"WAYLAND_DISPLAY", std::nullopt},
          {"XMODIFIERS", std::nullopt},
          {"SDL_VIDEODRIVER", std::nullopt},
          {"SDL_AUDIODRIVER", "dummy"},
          {"LC_ALL", "C.UTF-8"},
          {"https_proxy", "http://127.0.0.1:1"},
          {"no_proxy", ""},
          {"NO_PROXY", ""}};
}

std::string VirtualDisplay::xdotool(std::vector<std::string> arguments) const {
  arguments.insert(arguments.begin(), "xdotool");
  const auto ending = ChildProcess(arguments, environment()).finish();
  // The program's name was put in front, so the second word is the xdotool command that failed.
  if (ending.status != 0)
    throw std::runtime_error("xdotool " + arguments[1] + ": " + ending.errors);
  return ending.output;
}

void VirtualDisplay::attachTo(const std::string& title) {
  // The title is used as a regular expression, anchored so that a longer title does not match.
  // `--sync` waits for the window to appear.
  const std::string report = xdotool({"search", "--sync", "--onlyvisible", "--name",
                                      "^" + title + "$", "getwindowgeometry", "--shell"});
  const auto field = [&report](const std::string& name) {
    // Returns everything after the equals sign, up to the end of the report. The number parsers
    // stop at the line's end: "640\nHEIGHT=480" gives 640.
    return report.substr(report.find(name + "=") + name.size() + 1);
  };
  window_ = std::to_string(std::stol(field("WINDOW")));
  box_ = {std::stof(field("X")), std::stof(field("Y")), std::stof(field("WIDTH")),
          std::stof(field("HEIGHT"))};
  xdotool({"windowfocus", "--sync", window_});
}

std::pair<int, int> VirtualDisplay::onScreen(engine::Vec2 point) const {
  // X counts y downwards, so `top()`, which is y plus height, is the window's lower edge on the
  // screen. With y 100 and height 200, a point 10 above that edge is at 290.
  return {static_cast<int>(box_.x + point.x), static_cast<int>(box_.top() - point.y)};
}

void VirtualDisplay::click(engine::Vec2 point) const {
  const auto [x, y] = onScreen(point);
  xdotool({"mousemove", concat(x), concat(y), "click", "1"});
}

// After the two dashes, text that begins with a dash is not taken for an option.
void VirtualDisplay::type(const std::string& text) const { xdotool({"type", "--", text}); }

void VirtualDisplay::press(const std::string& key) const { xdotool({"key", key}); }

void VirtualDisplay::setShown(bool isShown) const {
  xdotool({isShown ? "windowmap" : "windowunmap", "--sync", window_});
  if (isShown) xdotool({"windowfocus", "--sync", window_});
}

engine::Color VirtualDisplay::colorAt(engine::Vec2 point) const {
  std::ifstream dump(folder_.path() + "Xvfb_screen0", std::ios::binary);
  // Throws at once if the file did not open, and later if a read comes up short.
  dump.exceptions(std::ios::failbit);
  std::array<std::uint32_t, kPaletteLengthField + 1> header{};
  dump.read(reinterpret_cast<char*>(header.data()), sizeof header);

  const auto [x, y] = onScreen(point);
  std::array<std::uint8_t, 4> bgra{};
  // Skips the header, the palette, y whole lines and x pixels of 4 bytes. With a header of 160,
  // 256 palette entries and lines of 2560 bytes, the pixel (10, 2) is at 160 + 3072 + 5120 + 40 =
  // 8392.
  dump.seekg(static_cast<std::streamoff>(ntohl(header[kHeaderSizeField]) +
                                         ntohl(header[kPaletteLengthField]) * kPaletteEntrySize +
                                         ntohl(header[kBytesPerLineField]) * y + bgra.size() * x));
  dump.read(reinterpret_cast<char*>(bgra.data()), bgra.size());
  return {bgra[2], bgra[1], bgra[0]};
}

}  // namespace mirthvale
