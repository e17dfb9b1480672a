/*
 * Passes the game's calls on to the host and to the platform services, and keeps a local trace of
 * the analytics. Plain events go through services().sendEvent, while the two rating answers go to
 * the host's analytics class because they carry a parameter. Trace lines pass through record to
 * DebugMessage, and the "firebase:" in them is what steers them into the analytics log. Questions
 * to the activity fall back to 0.
 */
#include "Classes/AndroidThirdPartyManager.h"

#include "Classes/DebugMessage.h"
#include "Classes/HostClasses.h"
#include "engine/host/Services.h"
#include "engine/io/Log.h"

namespace mirthvale {
namespace {

void record(const std::string& line) { DebugMessage::GetInstance()->writeDebugInfo(line); }

// Joins the items into one parameter with the terminator after each, the last included: "a" and
// "b" with ";" become "a;b;".
void reportAnswer(const char* logPrefix, const char* event, const Texts& items,
                  const char* terminator) {
  // Without items nothing is sent, and the log gets a failure line instead.
  if (items.empty()) return record(concat(logPrefix, event, ",发送失败\n"));
  std::string parameter;
  for (const std::string& item : items) parameter += item + terminator;
  tellHost(kAnalyticsClass, "sendEventParmeters", {event, parameter});
  record(concat(logPrefix, event, ":", parameter, "\n"));
}

void showMessageBox(const char* method, const std::string& title, const std::string& message) {
  log("结束加载WebView 超时 弹窗");
  tellHost(kActivityClass, method, {title, message});
}

// A host that gives no answer counts as 0, which getBannerHeight returns as no height and
// getDevType as false.
int askActivity(const char* method) {
  return host().ask<int>({kActivityClass, method, "()I"}).value_or(0);
}

}  // namespace

// Logs before sending, the reverse of sendThenLog; the order shows in the trace if sending logs
// something itself.
void AndroidThirdPartyManager::report(const std::string& event) {
  record("firebase: " + event + "\n");
  services().sendEvent(event, "");
}

void AndroidThirdPartyManager::sendThenLog(const std::string& event) {
  services().sendEvent(event, "");
  record("firebase: " + event + "\n");
}

void AndroidThirdPartyManager::popup_rate_us_yes(const Texts& items) const {
  reportAnswer("firebase: ", "popup_rate_us_yes", items, "");
}

void AndroidThirdPartyManager::popup_rate_us_no(const Texts& items) const {
  reportAnswer("firebase:", "popup_rate_us_no", items, ";");
}

int AndroidThirdPartyManager::getBannerHeight() const { return askActivity("getBannerHeight"); }

bool AndroidThirdPartyManager::getDevType() const {
  const int type = askActivity("getDevType");
  log("getDevType:", type);
  return type != 0;
}

void AndroidThirdPartyManager::showMessageOfWebView1(const std::string& title,
                                                     const std::string& message) const {
  showMessageBox("showMessageOfWebView1", title, message);
}

void AndroidThirdPartyManager::showMessageOfWebView2(const std::string& title,
                                                     const std::string& message) const {
  showMessageBox("showMessageOfWebView2", title, message);
}

void AndroidThirdPartyManager::removeBannerAds() const { services().removeBanner(); }

}  // namespace mirthvale
