#pragma once

#include "Classes/Text.h"

/// Which of a call's messages come next. "[A]Yes" offers a reply, and "{A} Good." is heard only
/// after the first reply, "{B} " after the second, and so on. Replies are numbered from 0.
namespace mirthvale {

inline constexpr std::size_t kMaxReplies = 4;

/// The first row from `row` on that is not meant for another reply; the number of messages when
/// there is none.
[[nodiscard]] std::size_t rowHeardAfter(int reply, const Texts& messages, std::size_t row);

/// `message` without its first four bytes, if it has a branch mark.
[[nodiscard]] std::string withoutBranchMark(std::string_view message);

/// The texts of the reply rows that start at `row`, `kMaxReplies` at most; none for a spoken line.
[[nodiscard]] Texts repliesAt(const Texts& messages, std::size_t row);

}  // namespace mirthvale
