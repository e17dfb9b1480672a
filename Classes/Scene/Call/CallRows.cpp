/*
 * Chooses a call's rows by the marks in their texts. A row with a branch mark is heard only after
 * its own reply, an unmarked one after any reply.
 */
#include "Classes/Scene/Call/CallRows.h"

#include <algorithm>
#include <array>

namespace mirthvale {
namespace {

constexpr std::array<std::string_view, kMaxReplies> kBranchMarks{"A}", "B}", "C}", "D}"};
/// The letter, its braces and a space.
constexpr std::size_t kBranchMarkBytes = 4;

bool isBranch(std::string_view message) {
  return std::ranges::any_of(kBranchMarks,
                             [message](std::string_view mark) { return contains(message, mark); });
}

bool isBranchOf(int reply, std::string_view message) {
  return reply >= 0 && reply < std::ssize(kBranchMarks) && contains(message, kBranchMarks[reply]);
}

}  // namespace

std::size_t rowHeardAfter(int reply, const Texts& messages, std::size_t row) {
  for (; row < messages.size(); ++row) {
    // After reply 1, the rows "{A} Hi", "{B} Yo" and "Bye" give row 1 from row 0, and row 2 from
    // row 2.
    if (!isBranch(messages[row]) || isBranchOf(reply, messages[row])) return row;
  }
  return messages.size();
}

std::string withoutBranchMark(std::string_view message) {
  // The limit is needed because a view must not lose more bytes than it has.
  if (isBranch(message)) message.remove_prefix(std::min(kBranchMarkBytes, message.size()));
  return std::string(message);
}

Texts repliesAt(const Texts& messages, std::size_t row) {
  Texts replies;
  for (; row < messages.size() && replies.size() < kMaxReplies; ++row) {
    const std::size_t markEnd = messages[row].find(']');
    // The first row without a bracket ends the group; "[B]No" before it gives "No".
    if (markEnd == std::string::npos) break;
    replies.push_back(messages[row].substr(markEnd + 1));
  }
  return replies;
}

}  // namespace mirthvale
