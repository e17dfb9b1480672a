/*
 * Answers the game's host calls from a table that the constructor fills. An entry pairs a class, a
 * method name and a Java-style signature with a function, and call() runs the entry that equals
 * the request. Texts are fixed at construction, numbers are worked out at each call, and actions
 * reach the user's other programs through the exits. Links of every kind pass through openLink(),
 * which checks how they begin.
 */
#include "desktop/DesktopHost.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>

#include "Classes/HostClasses.h"
#include "Classes/Layout.h"
#include "Classes/Settings.h"
#include "Classes/Text.h"
#include "engine/io/Log.h"

namespace mirthvale {
namespace {

/// The layouts count on this much room under the dialogue box for their lower buttons.
constexpr ByLayout<int> kBottomStrip{.phone = 100, .tablet = 153};

// Works byte by byte, so a character of two bytes becomes two groups: C3 A9 gives %C3%A9. A space
// becomes %20, and an & in a subject cannot start another field of the link.
std::string percentEncoded(std::string_view text) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string encoded;
  for (const char character : text) {
    // Where char is signed, bytes from 0x80 up are negative, which isalnum() does not allow and
    // which would spoil the digit indices.
    const auto byte = static_cast<unsigned char>(character);
    if (std::isalnum(byte) || contains("-._~@", {&character, 1})) {
      encoded += character;
    } else {
      // The high half comes first: 0xC3 is 195, 195 / 16 = 12 gives C and 195 % 16 = 3 gives 3.
      encoded += {'%', kDigits[byte / 16], kDigits[byte % 16]};
    }
  }
  return encoded;
}

// The subject comes before the recipient, as in the arguments of sendEmail.
std::string mailAddress(const std::string& subject, const std::string& recipient,
                        const std::string& body) {
  return concat("mailto:", percentEncoded(recipient), "?subject=", percentEncoded(subject),
                "&body=", percentEncoded(body));
}

}  // namespace

DesktopHost::DesktopHost(bool isDebug, Exits exits) : exits_(std::move(exits)) {
  // Starts out zeroed, so that its texts are empty should uname() fail.
  utsname system{};
  uname(&system);
  offerText("getDebug", isDebug ? "1" : "0");
  offerText("getAppName", "Mirthvale");
  offerText("getAppVersion", kVersion);
  offerText("getDeviceType", concat("Desktop ", system.machine));
  offerText("getOSVersion", concat(system.sysname, " ", system.release));

  // Asked anew at each call, so the answer follows the layout in force at that moment.
  // offerNumber() takes a plain function pointer, which rules out lambdas with captures.
  offerNumber("getBannerHeight", [] { return kBottomStrip.value(); });
  offerNumber("getDevType", [] { return isTabletLayout() ? 1 : 0; });

  // These actions keep `this`, so the host must stay where it was built; that is why it cannot be
  // copied.
  for (const char* name : {"showMessageOfWebView1", "showMessageOfWebView2"}) {
    offerAction(kActivityClass, name, 2,
                [this](const auto& texts) { exits_.showMessageBox(texts.at(0), texts.at(1)); });
  }
  offerAction(kActivityClass, "openURl", 1, [this](const auto& texts) { openLink(texts.at(0)); });
  offerAction(kActivityClass, "openRateURl", 0,
              [this](const auto&) { openLink(concat("https://", kDomain, "/rate")); });
  offerAction(kActivityClass, "openBookshelfRateURl", 0,
              [this](const auto&) { openLink(concat("https://", kDomain, "/stories")); });
  offerAction(kActivityClass, "sendEmail", 3, [this](const auto& texts) {
    openLink(mailAddress(texts.at(0), texts.at(1), texts.at(2)));
  });
  // No analytics leave the desktop; the game's own debug log has the event.
  offerAction(kAnalyticsClass, "sendEventParmeters", 2, [](const auto&) {});
}

// The first entry with the same class, name and signature answers. No value means that nothing
// here matches, whereas an action that ran returns an empty HostValue, so the caller can tell the
// two apart.
std::optional<HostValue> DesktopHost::call(const HostMethod& method,
                                           const HostArguments& arguments) {
  for (const auto& [offered, answer] : methods_) {
    if (offered == method) return answer(arguments);
  }
  return std::nullopt;
}

void DesktopHost::offerText(const char* name, const std::string& text) {
  methods_.emplace_back(HostMethod{kDeviceToolClass, name, "()Ljava/lang/String;"},
                        [text](const auto&) { return text; });
}

void DesktopHost::offerNumber(const char* name, int (*number)()) {
  methods_.emplace_back(HostMethod{kActivityClass, name, "()I"},
                        [number](const auto&) { return number(); });
}

// The count goes into the signature that a call has to match, so it must cover the highest index
// that the action reads from its arguments.
void DesktopHost::offerAction(const char* className, const char* name, int argumentCount,
                              const std::function<void(const HostArguments&)>& action) {
  methods_.emplace_back(HostMethod{className, name, actionSignature(argumentCount)},
                        [action](const HostArguments& arguments) {
                          action(arguments);
                          return HostValue{};
                        });
}

void DesktopHost::openLink(const std::string& address) const {
  std::string lowered = address;
  std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lowered.starts_with("https://") || lowered.starts_with("http://") ||
      lowered.starts_with("mailto:")) {
    exits_.openAddress(address);
  } else {
    warn("not opening ", address, ": it is no web or e-mail link");
  }
}

}  // namespace mirthvale
