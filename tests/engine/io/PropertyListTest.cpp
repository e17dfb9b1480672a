/*
 * Looks up strings in one small property list by a path of keys, and checks that whatever is not a
 * string at the end of that path is reported as absent.
 */
#include "engine/io/PropertyList.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr std::string_view kDocument = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist>
<plist version="1.0"><dict>
  <key>Tea &amp; cake?</key> <!-- a note -->
  <dict>
    <key>fr</key><string>Thé &amp; gâteau ?</string>
    <key>blank</key><string> </string>
    <key>empty</key><string/>
  </dict>
  <key>count</key><integer>3</integer>
  <key>last</key>
</dict></plist>)";

TEST(PropertyList, FindsStringsUnderNestedKeys) {
  EXPECT_EQ(findInPropertyList(kDocument, {"Tea & cake?", "fr"}), "Thé & gâteau ?");
  EXPECT_EQ(findInPropertyList(kDocument, {"Tea & cake?", "blank"}), " ");
  EXPECT_EQ(findInPropertyList(kDocument, {"Tea & cake?", "empty"}), "");
}

TEST(PropertyList, AnythingElseIsAbsent) {
  // In turn: a key that exists only one level down, an integer, a key without a value, and a
  // dictionary.
  for (const char* key : {"fr", "count", "last", "Tea & cake?"}) {
    EXPECT_EQ(findInPropertyList(kDocument, {key}), std::nullopt) << key;
  }
  EXPECT_EQ(findInPropertyList(kDocument, {"count", "fr"}), std::nullopt);
  // The cut falls after the whole "fr" entry, so a broken document gives nothing even for a key
  // that stands before the break.
  EXPECT_EQ(findInPropertyList(kDocument.substr(0, 230), {"Tea & cake?", "fr"}), std::nullopt);
  EXPECT_EQ(findInPropertyList("", {"fr"}), std::nullopt);
}

}  // namespace
}  // namespace engine
