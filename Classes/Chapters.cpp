/*
 * Translates chapter codes into script file names and analytics labels, and the text of a GO row
 * into the next chapter code. Two constant tables hold all the knowledge: kScriptFiles is keyed by
 * code, kDestinations is scanned in order for a token inside the text. Codes below kFirstBranch
 * get their label by arithmetic and the others from the table, so a new branch needs a row in both
 * tables, and a label if analytics is to name it.
 */
#include "Classes/Chapters.h"

#include <algorithm>
#include <array>

#include "Classes/Text.h"

namespace mirthvale {
namespace {

struct ScriptFile {
  int code;
  // The file name without its ending; chapterFile appends ".json".
  std::string_view stem;
  std::string_view branchLabel{};
};

// clang-format off
constexpr std::array<ScriptFile, 43> kScriptFiles{{
    {601, "prologue"},
    {602, "CH1"}, {603, "CH2"}, {604, "CH3"}, {605, "CH4"}, {606, "CH5"},
    {607, "CH6"}, {608, "CH7"}, {609, "CH8"}, {610, "CH9"}, {611, "CH10"},
    {612, "1A", "1a"}, {613, "1B", "1b"}, {614, "2A", "2a"}, {615, "2B", "2b"},
    {616, "3A", "3a"}, {617, "3B", "3b"}, {620, "4A", "4a"}, {621, "4B", "4b"},
    {622, "5A", "5a"}, {623, "5B", "5b"}, {624, "6A", "6a"}, {625, "6B", "6b"},
    {626, "7A", "7a"}, {627, "7B", "7b"}, {628, "8A", "8a"}, {629, "8B", "8b"},
    {630, "9A"}, {631, "9B"}, {632, "10A"}, {633, "10B"},
    {618, "EA", "ea"}, {619, "EB", "eb"}, {650, "EC", "ec"},
    {634, "Post Ads"}, {635, "Call"}, {636, "Comics"}, {637, "Message"}, {638, "Music"},
    {639, "Naming"}, {640, "Choose Props"}, {641, "Quiz"}, {642, "Message list"},
}};
// clang-format on

struct Destination {
  // afterA is taken when the face choice is "A", otherwise for every other choice, an empty one
  // included.
  std::string_view token;
  int afterA;
  int otherwise;
  bool isDirect = false;
};

/// The first token that a code contains counts, so "CH10" stands before "CH1".
// clang-format off
constexpr std::array<Destination, 33> kDestinations{{
    {"CH10", 611, 611},
    {"CH1", 602, 602}, {"CH2", 603, 603}, {"CH3", 604, 604},
    {"CH4", 605, 605}, {"CH5", 606, 606}, {"CH6", 607, 607},
    {"CH7", 608, 608}, {"CH8", 609, 609}, {"CH9", 610, 610},
    {"1A", 612, 613},       {"1B", 612, 613},
    {"2A", 614, 615},       {"2B", 614, 615},
    {"3A", 616, 617},       {"3B", 616, 617},
    {"4A", 620, 621},       {"4B", 620, 621},
    {"5A", 622, 623},       {"5B", 622, 623},
    {"6A", 624, 625},       {"6B", 624, 625},
    {"7A", 626, 627, true}, {"7B", 626, 627, true},
    {"8A", 628, 629},       {"8B", 628, 629},
    {"9A", 630, 631},       {"9B", 630, 631},
    {"10A", 632, 633},      {"10B", 632, 633},
    {"EA", 618, 619},       {"EB", 618, 619},
    {"EC", 650, 625},
}};
// clang-format on

const ScriptFile* findFile(int code) {
  const auto* file = std::ranges::find(kScriptFiles, code, &ScriptFile::code);
  // The pointer refers to the constant table, so callers may keep it and do not own it.
  return file == kScriptFiles.end() ? nullptr : file;
}

}  // namespace

std::optional<std::string> chapterFile(int code) {
  const ScriptFile* file = findFile(code);
  if (!file) return std::nullopt;
  return std::string(file->stem) + ".json";
}

std::string chapterLabel(int code) {
  // Codes count up from the prologue, so 601 gives "0" and 602 gives "1". The subtraction is done
  // in long long so that a very low code cannot overflow.
  if (code < kFirstBranch) return std::to_string(static_cast<long long>(code) - kPrologue);
  const ScriptFile* file = findFile(code);
  // An unknown code and a file without a label, such as 630, both give an empty text.
  return file ? std::string(file->branchLabel) : "";
}

std::optional<ChapterChange> chapterNamedIn(std::string_view featureCode,
                                            std::string_view faceChoice) {
  for (const auto& [token, afterA, otherwise, isDirect] : kDestinations) {
    // The face choice decides, not the letter in the token: "3B" with choice "A" leads to 616, and
    // with any other choice to 617.
    if (contains(featureCode, token)) return {{faceChoice == "A" ? afterA : otherwise, isDirect}};
  }
  return std::nullopt;
}

}  // namespace mirthvale
