/*
 * Builds a plain-text body from facts about the app and the device, and passes it with subject and
 * recipient to the host's sendEmail method.
 */
#include "Classes/Scene/Feedback/Feedback.h"

#include "Classes/HostClasses.h"
#include "Classes/ManagementCenter.h"
#include "engine/io/Log.h"

namespace mirthvale {

void Feedback::sendEmail() const {
  const ManagementCenter& facts = *ManagementCenter::GetInstance();
  // The round brackets matter: braces would make a string of two characters, code 13 and a
  // newline, in place of thirteen newlines.
  std::string body(13, '\n');
  body += facts.getAppName();
  body += "\nApp Version:" + facts.getAppVersion();
  body += "\nDevice:" + facts.getDeviceType();
  body += "\nOS Version:" + facts.getOSVersion();
  InterfaceAndroidForFeed::GetInstance()->sendEmail("Feedback", facts.getEmailAddress(), body);
}

void InterfaceAndroidForFeed::sendEmail(const std::string& subject, const std::string& recipient,
                                        const std::string& body) const {
  tellHost(kActivityClass, "sendEmail", {subject, recipient, body});
  log("sendEmail1");
}

}  // namespace mirthvale
