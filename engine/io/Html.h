#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A heading, a paragraph or a list item. Its spaces are collapsed, and a line feed is a break.
struct HtmlBlock {
  struct Run {
    std::string text;
    /// The address as the page gives it; empty for plain text.
    std::string link{};

    friend bool operator==(const Run&, const Run&) = default;
  };

  /// 1 to 6 for a heading, otherwise 0.
  int headingLevel = 0;
  /// How many lists it is in.
  int listDepth = 0;
  /// The bullet or number, on the first block of a list item.
  std::string marker{};
  std::vector<Run> runs{};
};

/// What a reader sees of a UTF-8 page, however malformed; scripts and styles are left out. A page
/// far longer than anyone reads is cut, and ends with "…". None when `html` is not text, or would
/// take an unreasonable amount of memory to parse.
[[nodiscard]] std::optional<std::vector<HtmlBlock>> readHtml(std::string_view html);

}  // namespace engine
