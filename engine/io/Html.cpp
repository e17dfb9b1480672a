#include "engine/io/Html.h"

#include <gumbo.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <memory_resource>
#include <span>
#include <utility>

#include "engine/io/Log.h"

namespace engine {
namespace {

constexpr std::size_t kMostBytes = std::size_t{1} << 20;
/// Gumbo's time grows with the square of the nesting.
constexpr std::size_t kMostTags = 10'000;
/// It also reopens every unclosed formatting element in each paragraph, so a small page can ask
/// for gigabytes.
constexpr std::size_t kMostMemory = std::size_t{64} << 20;
constexpr std::size_t kLongestLink = 2048;

constexpr std::array kUnseenTags{GUMBO_TAG_HEAD,    GUMBO_TAG_TITLE,  GUMBO_TAG_SCRIPT,
                                 GUMBO_TAG_STYLE,   GUMBO_TAG_IFRAME, GUMBO_TAG_SELECT,
                                 GUMBO_TAG_TEXTAREA};
constexpr std::array kHeadingTags{GUMBO_TAG_H1, GUMBO_TAG_H2, GUMBO_TAG_H3,
                                  GUMBO_TAG_H4, GUMBO_TAG_H5, GUMBO_TAG_H6};
constexpr std::array kListTags{GUMBO_TAG_UL, GUMBO_TAG_OL};
constexpr std::array kParagraphTags{
    GUMBO_TAG_P,          GUMBO_TAG_DIV,   GUMBO_TAG_LI,         GUMBO_TAG_DT,
    GUMBO_TAG_DD,         GUMBO_TAG_PRE,   GUMBO_TAG_HR,         GUMBO_TAG_ADDRESS,
    GUMBO_TAG_BLOCKQUOTE, GUMBO_TAG_TABLE, GUMBO_TAG_TR,         GUMBO_TAG_SECTION,
    GUMBO_TAG_ARTICLE,    GUMBO_TAG_MAIN,  GUMBO_TAG_HEADER,     GUMBO_TAG_FOOTER,
    GUMBO_TAG_NAV,        GUMBO_TAG_ASIDE, GUMBO_TAG_FIGCAPTION, GUMBO_TAG_SUMMARY};

bool isAmong(GumboTag tag, std::span<const GumboTag> tags) {
  return std::ranges::find(tags, tag) != tags.end();
}

std::string_view withinLimits(std::string_view html) {
  html = html.substr(0, kMostBytes);
  std::size_t tags = 0;
  for (std::size_t i = 0; i < html.size(); ++i) {
    if (html[i] == '<' && ++tags > kMostTags) return html.substr(0, i);
  }
  return html;
}

/// Blanks out each element called `name`; of one that never ends, the opening tag.
void blankOut(std::string& html, std::string_view name) {
  std::string lowered = html;
  for (char& byte : lowered) {
    if (byte >= 'A' && byte <= 'Z') byte += 'a' - 'A';
  }
  const std::string opening = concat("<", name);
  std::size_t closing = 0;
  for (auto start = lowered.find(opening); start != std::string::npos;) {
    if (closing <= start) closing = lowered.find(concat("</", name), start);
    const std::size_t lastTag = closing == std::string::npos ? start : closing;
    const std::size_t end = std::min(lowered.find('>', lastTag), html.size() - 1) + 1;
    html.replace(start, end - start, end - start, ' ');
    start = lowered.find(opening, end);
  }
}

/// Runs Gumbo in memory of its own, which is limited, and freed at once and not by recursion.
class Parser {
 public:
  /// Lives as long as the parser. Null when the memory ran out.
  [[nodiscard]] const GumboNode* parse(const std::string& html) {
    GumboOptions options = kGumboDefaultOptions;
    options.allocator = allocate;
    options.deallocator = [](void*, void*) {};
    options.userdata = this;
    options.max_errors = 0;
    // Gumbo cannot be told that an allocation failed, and an exception may not cross C code.
    if (setjmp(outOfMemory_) != 0) return nullptr;
    return gumbo_parse_with_options(&options, html.data(), html.size())->root;
  }

 private:
  static void* allocate(void* self, std::size_t size) {
    Parser& parser = *static_cast<Parser*>(self);
    parser.used_ += size;
    if (parser.used_ > kMostMemory) std::longjmp(parser.outOfMemory_, 1);
    return parser.memory_.allocate(std::max<std::size_t>(size, 1));
  }

  std::pmr::monotonic_buffer_resource memory_;
  std::size_t used_ = 0;
  std::jmp_buf outOfMemory_{};
};

/// What the elements around a text make of it.
struct Setting {
  int headingLevel = 0;
  int listDepth = 0;
  /// Of the item in an ordered list; 0 in any other.
  int number = 0;
  std::string_view link{};
  bool keepsLines = false;
};

/// Gathers text into blocks, with no blank at either end of a line.
class BlockWriter {
 public:
  void write(std::string_view text, const Setting& setting) {
    for (const char byte : text) {
      if (byte == '\n' && setting.keepsLines) {
        breakLine();
      } else if (std::string_view(" \t\n\f\r").find(byte) != std::string_view::npos) {
        space();
      } else {
        runFor(setting).text += byte;
      }
    }
  }
  void space() {
    if (gap_.empty()) gap_ = " ";
  }
  void breakLine() { gap_ = gap_.starts_with('\n') ? "\n\n" : "\n"; }
  void endBlock() { isOpen_ = false; }
  void markNextBlock(std::string marker) { marker_ = std::move(marker); }

  [[nodiscard]] std::vector<HtmlBlock> finish() { return std::move(blocks_); }

 private:
  HtmlBlock::Run& runFor(const Setting& setting) {
    const std::string_view gap = std::exchange(gap_, {});
    if (!std::exchange(isOpen_, true)) {
      const std::string marker = std::exchange(marker_, {});
      blocks_.push_back({setting.headingLevel, setting.listDepth, setting.listDepth ? marker : ""});
    } else if (!gap.empty()) {
      // The gap before or after a link is no part of it.
      runWith(blocks_.back().runs.back().link == setting.link ? setting.link : "").text += gap;
    }
    return runWith(setting.link);
  }

  HtmlBlock::Run& runWith(std::string_view link) {
    auto& runs = blocks_.back().runs;
    if (runs.empty() || runs.back().link != link) runs.push_back({"", std::string(link)});
    return runs.back();
  }

  std::vector<HtmlBlock> blocks_;
  bool isOpen_ = false;
  /// The blank that is due if the block goes on.
  std::string_view gap_;
  std::string marker_;
};

/// Walks the tree with a stack of its own, so that no nesting can overflow the thread's.
class TreeReader {
 public:
  [[nodiscard]] std::vector<HtmlBlock> read(const GumboNode& root) {
    ahead_.push_back({&root});
    while (!ahead_.empty()) {
      const auto [node, setting] = ahead_.back();
      ahead_.pop_back();
      if (!node) {
        writer_.endBlock();
      } else if (node->type == GUMBO_NODE_ELEMENT) {
        enter(node->v.element, setting);
      } else if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE) {
        writer_.write(node->v.text.text, setting);
      }
    }
    return writer_.finish();
  }

 private:
  struct Visit {
    /// Null for the end of a block element.
    const GumboNode* node = nullptr;
    Setting setting{};
  };

  void enter(const GumboElement& element, const Setting& setting) {
    const GumboTag tag = element.tag;
    if (isAmong(tag, kUnseenTags) || gumbo_get_attribute(&element.attributes, "hidden")) return;

    if (isAmong(tag, kParagraphTags) || isAmong(tag, kHeadingTags) || isAmong(tag, kListTags)) {
      writer_.endBlock();
      ahead_.emplace_back();
    }
    if (tag == GUMBO_TAG_BR) writer_.breakLine();
    if (tag == GUMBO_TAG_TD || tag == GUMBO_TAG_TH) writer_.space();
    if (tag == GUMBO_TAG_LI) {
      writer_.markNextBlock(setting.number > 0 ? concat(setting.number, ".") : "•");
    }
    queueChildren(element, settingWithin(element, setting));
  }

  static Setting settingWithin(const GumboElement& element, Setting setting) {
    const GumboTag tag = element.tag;
    if (const auto heading = std::ranges::find(kHeadingTags, tag); heading != kHeadingTags.end()) {
      setting.headingLevel = static_cast<int>(heading - kHeadingTags.begin()) + 1;
    } else if (isAmong(tag, kListTags)) {
      ++setting.listDepth;
      setting.number = 0;
    } else if (tag == GUMBO_TAG_PRE) {
      setting.keepsLines = true;
    } else if (tag == GUMBO_TAG_A) {
      const GumboAttribute* target = gumbo_get_attribute(&element.attributes, "href");
      const std::string_view link = target ? target->value : "";
      setting.link = link.size() <= kLongestLink ? link : "";
    }
    return setting;
  }

  void queueChildren(const GumboElement& element, Setting setting) {
    const auto first = std::ssize(ahead_);
    for (const void* entry : std::span(element.children.data, element.children.length)) {
      const auto* child = static_cast<const GumboNode*>(entry);
      const bool isItem = child->type == GUMBO_NODE_ELEMENT && child->v.element.tag == GUMBO_TAG_LI;
      if (isItem && element.tag == GUMBO_TAG_OL) ++setting.number;
      ahead_.push_back({child, setting});
    }
    std::reverse(ahead_.begin() + first, ahead_.end());
  }

  std::vector<Visit> ahead_;
  BlockWriter writer_;
};

}  // namespace

std::optional<std::vector<HtmlBlock>> readHtml(std::string_view html) {
  std::string kept(withinLimits(html));
  if (kept.find('\0') != std::string::npos) return std::nullopt;
  // Gumbo aborts the process at some tags within drawings and formulas, which we cannot show
  // anyway.
  for (const char* name : {"svg", "math"}) blankOut(kept, name);
  Parser parser;
  const GumboNode* root = parser.parse(kept);
  if (!root) return std::nullopt;

  std::vector<HtmlBlock> blocks = TreeReader().read(*root);
  if (kept.size() < html.size()) blocks.push_back({.runs = {{"…"}}});
  return blocks;
}

}  // namespace engine
