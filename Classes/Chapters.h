#pragma once

#include <optional>
#include <string>
#include <string_view>

/// A chapter code names one file of the script folder: a piece of the story or a feature table.
namespace mirthvale {

inline constexpr int kPrologue = 601;
inline constexpr int kFirstChapter = 602;
inline constexpr int kFirstBranch = 612;
inline constexpr int kEndingA = 618;
inline constexpr int kEndingB = 619;
inline constexpr int kEndingC = 650;

inline constexpr int kLetterTable = 634;
inline constexpr int kChatTable = 637;
inline constexpr int kNamingTable = 639;
inline constexpr int kChatListTable = 642;

[[nodiscard]] std::optional<std::string> chapterFile(int code);

/// What analytics events call the chapter: "1", "3b", "ea"; empty for some.
[[nodiscard]] std::string chapterLabel(int code);

struct ChapterChange {
  int code = 0;
  /// Whether the next reader follows at once, without the loading screen.
  bool isDirect = false;
};

/// Where a GO row leads, given the face choice; none when its code names no chapter.
[[nodiscard]] std::optional<ChapterChange> chapterNamedIn(std::string_view featureCode,
                                                          std::string_view faceChoice);

}  // namespace mirthvale
