/*
 * Splits chat texts at their option and part marks and works out which text a row shows for the
 * player's last reply. `replyOptions` and `chosenPart` build on the splitters in `ChatText`, and
 * `sentText` combines the two for a bubble. Narrations go through `chosenNarration`, which
 * searches for its two marks directly. An empty optional tells the caller to drop the row.
 */
#include "Classes/Scene/Message/ChatText.h"

#include <algorithm>

#include "Classes/Scene/Common/Marks.h"
#include "Classes/Scene/Common/PlayerName.h"

namespace mirthvale {
namespace {

constexpr std::string_view kLetters = "ABC";
constexpr std::string_view kPartA = "{A}";
constexpr std::string_view kPartB = "{B}";
/// Stands for a name mark while a text is split at its brackets.
constexpr std::string_view kMaskedNameMark = "(NAMING_1)";

Texts splitAt(std::string_view text, MarkPair marks) {
  Texts pieces = piecesAfterMarks(text, marks);
  if (pieces.empty()) pieces.emplace_back(text);
  return sortPieces(pieces, kLetters).texts;
}

std::string replaceAll(std::string text, std::string_view part, std::string_view replacement) {
  // The search goes on behind the replacement, so a replacement that contains `part` cannot loop
  // forever.
  for (std::size_t at = text.find(part); at != std::string::npos;
       at = text.find(part, at + replacement.size())) {
    text.replace(at, part.size(), replacement);
  }
  return text;
}

/// The whole UTF-8 characters among the first `length` bytes.
std::string_view wholeCharacters(std::string_view text, std::size_t length) {
  while (length > 0 && length < text.size() && continuesCharacter(text[length])) --length;
  return text.substr(0, length);
}

}  // namespace

std::string ChatText::clearOtherChar(std::string text) {
  return replaceFirst(std::move(text), "\n", "");
}

bool ChatText::haveChoiceMessage(std::string_view text) {
  return !piecesAfterMarks(text, kBraces).empty();
}

Texts ChatText::getMenuSendMessage(std::string_view text) { return splitAt(text, kBrackets); }

Texts ChatText::getChoiceSendMessage(std::string_view text) { return splitAt(text, kBraces); }

std::map<std::string, std::string> ChatText::getChoiceSendMessageForOneC(std::string_view text) {
  const Texts pieces = piecesAfterMarks(text, kBraces);
  std::map<std::string, std::string> parts;
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
    // The length test keeps out an empty piece and one like "AB", which a substring search alone
    // would accept. The first part under a letter is kept.
    if (pieces[i].size() == 1 && contains(kLetters, pieces[i])) {
      parts.try_emplace(pieces[i], pieces[i + 1]);
    }
  }
  return parts;
}

Texts replyOptions(const std::string& text) {
  // A name mark that was left in the text is shown as written: its brackets open no option.
  Texts options = ChatText::getMenuSendMessage(replaceAll(text, kPlayerNameMark, kMaskedNameMark));
  for (std::string& option : options) option = replaceAll(option, kMaskedNameMark, kPlayerNameMark);
  // A message that is just "A" looks like a label.
  return options.empty() ? Texts{text} : options;
}

std::optional<std::string> chosenPart(std::string_view text, int replyIndex) {
  // "{B}Pity." alone answers reply 1, as 'B' - 'A' = 1; by position it would answer reply 0.
  if (const auto byLetter = ChatText::getChoiceSendMessageForOneC(text); byLetter.size() == 1) {
    const auto& [letter, part] = *byLetter.begin();
    return letter.front() - 'A' == replyIndex ? std::optional(part) : std::nullopt;
  }
  const Texts parts = ChatText::getChoiceSendMessage(text);
  if (replyIndex < 0 || replyIndex >= std::ssize(parts)) return std::nullopt;
  return parts[replyIndex];
}

std::optional<std::string> sentText(const std::string& text, int replyIndex, bool isChosen) {
  // Several parts go by the earlier reply: "{A}Good.{B}Pity." after reply 1 gives "Pity.".
  if (ChatText::getChoiceSendMessage(text).size() > 1) return chosenPart(text, replyIndex);

  const Texts options = replyOptions(text);
  // With nobody to choose, brackets are part of the message.
  if (options.size() > 1) return isChosen ? options.at(replyIndex) : text;
  // A sole option may still hold a lone part, which shows only after the reply of its letter.
  const bool isOnePart = ChatText::getChoiceSendMessageForOneC(options.front()).size() == 1;
  return isOnePart ? chosenPart(options.front(), replyIndex) : options.front();
}

std::optional<std::string> chosenNarration(std::string_view text, int replyIndex) {
  constexpr auto kAbsent = std::string_view::npos;
  const std::size_t a = text.find(kPartA);
  const std::size_t b = text.find(kPartB);
  if (a == kAbsent && b == kAbsent) return std::string(text);
  if (replyIndex == 1 && b != kAbsent) return std::string(text.substr(b + kPartB.size()));
  // Dropped here are no reply yet, a reply above 1, reply 1 without a B part and reply 0 without
  // an A part.
  if (replyIndex != 0 || a == kAbsent) return std::nullopt;

  const std::string_view rest = text.substr(a + kPartA.size());
  if (b == kAbsent || b < a) return std::string(rest);
  // In "{A}Yes {B}No" the marks stand at 0 and 7, so the part has 7 - 0 - 3 = 4 bytes and loses
  // one, leaving "Yes". The `min` keeps an empty part at 0, where the unsigned length would wrap,
  // and `wholeCharacters` steps back if the cut falls inside a character.
  const std::size_t partLength = b - a - kPartA.size();
  return std::string(wholeCharacters(rest, partLength - std::min<std::size_t>(partLength, 1)));
}

}  // namespace mirthvale
