#pragma once

#include "Classes/Text.h"

/// A letter is written as "I am so [A].", and the answers for its blanks as "[A]sorry,late". Blanks
/// and answer groups pair up by their order, whatever stands between the brackets.
namespace mirthvale {

/// What stands for a blank among a letter's units.
inline constexpr std::string_view kBlank = "#";

/// Whether `text` holds as many "[" as "]".
[[nodiscard]] bool hasPairedBrackets(std::string_view text);

/// `content` with `kBlank` in place of each "[...]".
[[nodiscard]] std::string markBlanks(std::string_view content);

/// Display units are cut by bytes. This cuts them anew where one would split a character or hide a
/// blank, so that each can be drawn on its own.
[[nodiscard]] Texts drawableUnits(const Texts& displayUnits);

/// What follows each "[...]" of `options`, up to the next.
[[nodiscard]] Texts answerGroups(std::string_view options);

/// The texts between the commas of `group`, empty ones too; none when all are empty.
[[nodiscard]] Texts optionsOf(std::string_view group);

/// The room that a blank needs, in bytes: the longer of what lies before and after the first comma.
[[nodiscard]] int answerLength(std::string_view group);

}  // namespace mirthvale
