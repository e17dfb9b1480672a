/*
 * Reads small pages with readHtml and compares a one-line outline of the resulting blocks with the
 * expected string, so one table can cover headings, lists, links, tables and elements that are
 * skipped. Two further tests go to extremes: a page that is too deep or too long is cut and ends
 * in a "…" block, while one that would take too much memory gives no blocks at all.
 */
#include "engine/io/Html.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/io/Log.h"

namespace engine {
namespace {

/// The blocks with "|" between them: a "#" for each heading level, a ">" for each list.
std::string outline(std::string_view html) {
  const auto blocks = readHtml(html);
  if (!blocks) return "refused";
  std::string text;
  for (const HtmlBlock& block : *blocks) {
    if (!text.empty()) text += '|';
    // An item two lists deep with the marker "•" begins with ">>•". A later block of the same item
    // has an empty marker and begins with its ">" signs alone, as in ">c".
    text += std::string(block.headingLevel, '#') + std::string(block.listDepth, '>') + block.marker;
    for (const auto& run : block.runs) {
      text += run.link.empty() ? run.text : concat("[", run.text, "](", run.link, ")");
    }
  }
  return text;
}

std::string repeated(std::string_view text, int times) {
  std::string result;
  while (times-- > 0) result += text;
  return result;
}

TEST(Html, BecomesWhatAReaderSees) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""},
      {"<h1>One</h1>loose<h3>Three</h3><p>a<p>b", "#One|loose|###Three|a|b"},
      {"<p>\n  a \t<b> b</b><i>c</i>  </p><p> </p>", "a bc"},
      {"<br>a <br> b<br><br><br>c<br>", "a\nb\n\nc"},
      {"<pre>a\n b</pre>", "a\nb"},
      {"caf&eacute; &lt;&#x1F319;&gt; \xFF", "café <🌙> \uFFFD"},
      {"see <a href=/a>this <b>one</b> </a>, <a>no</a>", "see [this one](/a) , no"},
      {"<a href=a>x</a> <a href=b>y</a>", "[x](a) [y](b)"},
      {"<ol> <li>a<ul><li>b</ul>c <li><p>d<p>e</ol>f", ">1.a|>>•b|>c|>2.d|>e|f"},
      {"<ul><li></ul>after", "after"},
      {"<table><tr><th>a<td>b<tr><td>c</table>", "a b|c"},
      {"<title>t</title><style>s</style>a<script>go()</script><!--c--><template>t</template>"
       "<p hidden>h</p><noscript>b</noscript>",
       "ab"},
      {"a<svg><title/><text>t</text></svg>b<math><mi>x</math>c", "a b c"},
      {"<table><SVG><desc><![CDATA[x]]>y", "y"},
      {std::string_view("\x89PNG\0", 5), "refused"},
  };
  for (const auto& [html, expected] : cases) EXPECT_EQ(outline(html), expected) << html;
}

TEST(Html, SurvivesDeepNestingAndSaysWhereItCutThePage) {
  EXPECT_EQ(outline(repeated("<span>", 9'000) + "deep"), "deep");
  EXPECT_EQ(outline("top" + repeated("<div>", 500'000) + "lost"), "top|…");
  EXPECT_THAT(outline(repeated("word ", 1'000'000)), testing::EndsWith("|…"));
}

TEST(Html, RefusesASmallPageThatWouldFillTheMemory) {
  std::string html = "<p>";
  // The elements stay open, and HTML opens each of them again in every later paragraph: 2,000 in
  // 7,000 paragraphs makes 14 million elements from a short page. The ids differ because a parser
  // reopens no more than three identical ones.
  for (int i = 0; i < 2'000; ++i) html += concat("<b id=", i, ">");
  EXPECT_EQ(outline(html + repeated("<p>x", 7'000)), "refused");
}

}  // namespace
}  // namespace engine
