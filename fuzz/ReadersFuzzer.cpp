// Feeds the same bytes to everything that reads scripts, tables and lists.

#include <cstdint>
#include <cstdlib>
#include <numeric>

#include "Classes/Chapters.h"
#include "Classes/Kit/CSVParse.h"
#include "Classes/NetworkTool/StoryList.h"
#include "Classes/NetworkTool/UrlText.h"
#include "Classes/Scene/Call/CallRows.h"
#include "Classes/Scene/Choice/OptionList.h"
#include "Classes/Scene/Letter/LetterBreaks.h"
#include "Classes/Scene/Letter/LetterText.h"
#include "Classes/Scene/Message/ChatText.h"
#include "Classes/Scene/ReadStory/ScriptMarks.h"
#include "Classes/Table.h"
#include "engine/io/Utf8.h"

namespace mirthvale {
namespace {

// Aborting is what libFuzzer takes for a crash, so a broken promise is kept with the input that
// broke it, even in a build where assert is compiled out.
void require(bool holds) {
  if (!holds) std::abort();
}

std::string joined(const Texts& texts) {
  return std::accumulate(texts.begin(), texts.end(), std::string());
}

void readMarks(const std::string& text) {
  // Splitting may not drop, add or repair a byte, even where the text is malformed UTF-8.
  require(joined(displayUnits(text)) == text);
  std::ignore = parseOptionRow(text);
  std::ignore = parseConditionalRow(text);
  std::ignore = chapterNamedIn(text, text);
  require(parseOptionList(text).size() <= 4);

  const Texts replies = replyOptions(text);
  require(!replies.empty());
  // Replies up to index 3 are tried even when the text offers fewer, and the last argument of
  // sentText says whether the index lies within the list.
  for (int reply = kNoReply; reply < 4; ++reply) {
    std::ignore = sentText(text, reply, reply >= 0 && reply < std::ssize(replies));
    const auto narration = chosenNarration(text, reply);
    const auto isSound = [](const std::string& bytes) {
      return engine::repairUtf8(bytes) == bytes;
    };
    // Narration has to be well-formed UTF-8 just when the input was, which here means that
    // repairing it changes nothing.
    require(!narration || !isSound(text) || isSound(*narration));
  }
}

void readCall(const Texts& messages) {
  // The last round starts one past the final message, and an answer equal to the size is allowed.
  for (std::size_t row = 0; row <= messages.size(); ++row) {
    require(rowHeardAfter(static_cast<int>(row % 4), messages, row) <= messages.size());
    require(repliesAt(messages, row).size() <= kMaxReplies);
  }
  for (const std::string& message : messages) std::ignore = withoutBranchMark(message);
}

void readLetter(const std::string& content, const std::string& options) {
  const Texts units = drawableUnits(displayUnits(markBlanks(content)));
  std::vector<int> lengths;
  // The lengths come from a text unrelated to the content, so breakLetter can meet more or fewer
  // lengths than there are blanks.
  for (const std::string& group : answerGroups(options)) {
    lengths.push_back(answerLength(group));
    std::ignore = optionsOf(group);
  }
  for (const auto placement : {BlankPlacement::InLine, BlankPlacement::OwnLine}) {
    std::ignore = breakLetter(units, lengths, placement);
  }
}

void readTables(const std::string& text) {
  const Records rows = parseTable(text, {"Code", "Dialogue", "Content", "Options"}, "");
  require(runsWithCode(rows, "CALL_1").size() <= rows.size());
  for (const Record& row : rows) {
    readMarks(row["Dialogue"]);
    readLetter(row["Content"], row["Options"]);
  }
}

void readIconAddress(const std::string& address) {
  const auto name = iconFileName(address);
  // An icon's name must stay inside the folder it is joined to and must not be the stored list's
  // own name. A refusal passes too.
  require(!name || (!contains(*name, "/") && *name != ".." && *name != kStoryListName));
}

void readEverything(const std::string& text) {
  readTables(text);
  readMarks(text);
  const Texts lines = splitEntries(text, '\n');
  readCall(lines);
  // front and back need at least one line, so this counts on splitEntries giving one even for
  // empty text.
  readLetter(lines.front(), lines.back());

  const kavoFramework::CSVParse csv(",");
  Texts fields;
  for (const std::string& line : lines) csv.split(fields, line);

  for (const Record& story : parseStoryList(text).value_or(Records{}))
    readIconAddress(story["icon"]);
  // Few random inputs are JSON with stories in it, so the raw text is tried as an address as well.
  readIconAddress(text);
  std::ignore = UrlText::UrlDecode(text);
}

}  // namespace
}  // namespace mirthvale

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  mirthvale::readEverything({bytes, bytes + size});
  return 0;
}
