/*
 * Turns the service's JSON into records and its icon addresses into file names that stay within
 * the cache folder.
 */
#include "Classes/NetworkTool/StoryList.h"

#include <algorithm>

#include "Classes/Table.h"

namespace mirthvale {

std::optional<Records> parseStoryList(std::string_view text) {
  const auto document = parseJson(text);
  if (!document) return std::nullopt;

  Records entries;
  // Valid JSON of the wrong shape gives an empty list, which callers can tell from the nullopt of
  // a parse failure.
  if (!document->IsObject()) return entries;
  const auto apps = document->FindMember("apps");
  if (apps == document->MemberEnd() || !apps->value.IsArray()) return entries;
  for (const rapidjson::Value& app : apps->value.GetArray()) {
    if (entries.size() == kMostStories) break;
    entries.push_back(readRecord(app, {"name", "url", "icon", "click_callback"}));
  }
  return entries;
}

std::optional<std::string> iconFileName(std::string_view address) {
  // A leading slash alone separates nothing, and stays in the name.
  const std::size_t slash = address.rfind('/');
  // Without a slash, npos + 1 wraps to 0 and the whole address is the name. "/a.png" also stays
  // whole, and is then refused for its slash.
  const std::string_view name = slash == 0 ? address : address.substr(slash + 1);

  // The byte is unsigned so that UTF-8 names pass: as negative chars they would count as below
  // 0x20.
  const auto isForbidden = [](unsigned char byte) {
    return byte == '/' || byte == '\\' || byte < 0x20 || byte == 0x7F;
  };
  if (name.empty() || name == "." || name == ".." || name == kStoryListName ||
      std::ranges::any_of(name, isForbidden)) {
    return std::nullopt;
  }
  return std::string(name);
}

std::string packagedIconName(const std::string& fileName) {
  // Of several product codes, the highest wins.
  for (const std::string code : {"ZELQ0003", "ZELQ0002", "ZELQ0001"}) {
    if (contains(fileName, code)) return code + ".jpg";
  }
  return fileName;
}

}  // namespace mirthvale
