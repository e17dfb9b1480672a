/*
 * Maps the device's language to one of the two supported ones, and from that to a resource folder
 * and to sentences from a property list.
 */
#include "Classes/ManagementCenter.h"

#include "Classes/Layout.h"
#include "Classes/Settings.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/PropertyList.h"

namespace mirthvale {
namespace {
constexpr const char* kSentenceList = "qeb/language.plist";
}  // namespace

// getLanguage reads no member, so it may run while the members are still being initialized.
ManagementCenter::ManagementCenter()
    : uiPath(kPhoneFolder), systemLanguage(getLanguage()), emailAddress(kContactAddress) {}

std::string ManagementCenter::getLanguage() const {
  return device().language == "fr" ? "fr" : "en";
}

std::string ManagementCenter::getResPath() const {
  return getLanguage() == "fr" ? kFrenchRoot : kEnglishRoot;
}

std::string ManagementCenter::getCurrentSentenceByEnglish(const std::string& english) const {
  // The list is read again on each call. An unreadable file counts as empty text and so ends in
  // the same warning and fallback as a missing sentence.
  const auto sentence =
      findInPropertyList(files().read(kSentenceList).value_or(""), {english, "en"});
  if (!sentence) warn(kSentenceList, " lacks the sentence: ", english);
  return sentence.value_or(english);
}

}  // namespace mirthvale
