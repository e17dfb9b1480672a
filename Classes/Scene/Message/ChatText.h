#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Classes/Text.h"

/// The grammar of a chat's texts. "[A]Yes[B]No" offers replies; "{A}Good.{B}Pity." holds parts, of
/// which the player's last reply selects one. Where a rule gives no text, the row is dropped.
namespace mirthvale {

/// The reply index until the player has chosen among several replies.
inline constexpr int kNoReply = -1;

/// The splitting of a text, as a base so that the conversations offer it.
struct ChatText {
  /// `text` without its first newline.
  [[nodiscard]] static std::string clearOtherChar(std::string text);
  [[nodiscard]] static bool haveChoiceMessage(std::string_view text);
  /// What stands between the option marks, less the labels. A text without marks is one piece.
  [[nodiscard]] static Texts getMenuSendMessage(std::string_view text);
  /// The same for the part marks.
  [[nodiscard]] static Texts getChoiceSendMessage(std::string_view text);
  /// The parts by their letters.
  [[nodiscard]] static std::map<std::string, std::string> getChoiceSendMessageForOneC(
      std::string_view text);
};

/// The replies that `text` offers; at least one.
[[nodiscard]] Texts replyOptions(const std::string& text);

/// The part that reply number `replyIndex` selects: a lone part by its letter, others by position.
[[nodiscard]] std::optional<std::string> chosenPart(std::string_view text, int replyIndex);

/// What the bubble of `text` shows. `isChosen` tells that `replyIndex` was just picked among this
/// text's own options.
[[nodiscard]] std::optional<std::string> sentText(const std::string& text, int replyIndex,
                                                  bool isChosen);

/// What a narration types. Only "{A}" and "{B}" count in it, and the A part loses its last
/// character, which the tables leave blank.
[[nodiscard]] std::optional<std::string> chosenNarration(std::string_view text, int replyIndex);

}  // namespace mirthvale
