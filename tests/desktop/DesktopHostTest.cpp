#include "desktop/DesktopHost.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <linux/if_tun.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstring>

#include "Classes/HostClasses.h"
#include "desktop/DesktopServices.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Playtest.h"

namespace mirthvale {
namespace {

class DesktopAnswers : public Playtest {
 protected:
  // For methods that return nothing. Their empty HostValue differs from the nullopt that an
  // unknown method gives.
  void tell(const char* method, const HostArguments& texts) {
    EXPECT_EQ(desktop.call({kActivityClass, method, actionSignature(texts.size())}, texts),
              HostValue{});
  }

  // Both lists are declared before the host because its callbacks write to them.
  Texts opened;
  Texts boxes;
  DesktopHost desktop{true,
                      {.openAddress = [this](const auto& address) { opened.push_back(address); },
                       .showMessageBox =
                           [this](const auto& title, const auto& text) {
                             boxes = {title, text};
                           }}};
};

TEST_F(DesktopAnswers, BottomStripAndDeviceTypeFollowTheLayout) {
  for (const auto& [screen, strip, type] :
       {std::tuple{kPhoneScreen, 100, 0}, {kTabletScreen, 153, 1}}) {
    options.screen = screen;
    launch();
    EXPECT_EQ(desktop.ask<int>({kActivityClass, "getBannerHeight", "()I"}), strip);
    EXPECT_EQ(desktop.ask<int>({kActivityClass, "getDevType", "()I"}), type);
  }
}

TEST_F(DesktopAnswers, MethodIsFoundOnlyByItsClassNameAndSignature) {
  const std::string returnsText = "()Ljava/lang/String;";
  EXPECT_EQ(desktop.ask<std::string>({kDeviceToolClass, "getDebug", returnsText}), "1");
  // Asking for the wrong type gives nothing, even though the text "1" could be read as a number.
  EXPECT_EQ(desktop.ask<int>({kDeviceToolClass, "getDebug", returnsText}), std::nullopt);
  // This call and the two below each change one part of the key: the class, the name, then the
  // signature.
  EXPECT_EQ(desktop.call({kActivityClass, "getDebug", returnsText}, {}), std::nullopt);
  EXPECT_EQ(desktop.call({kDeviceToolClass, "getBug", returnsText}, {}), std::nullopt);
  EXPECT_EQ(desktop.call({kDeviceToolClass, "getDebug", "()I"}, {}), std::nullopt);
}

TEST_F(DesktopAnswers, OpensOnlyWebAndMailLinks) {
  const Texts allowed{"https://a.example/?q=$(b);c", "HTTP://a.example", "mailto:a@b.example"};
  // The scheme must stand at the very start and match as a whole, so a leading space, "httpsx" or
  // an https further along is refused.
  const Texts refused{"file:///etc/passwd", "javascript:alert(1)", "--help",      "/bin/sh",
                      "smb://https://",     " https://a.example",  "httpsx://a.", ""};
  for (const std::string& address : refused) tell("openURl", {address});
  for (const std::string& address : allowed) tell("openURl", {address});
  // Allowed addresses arrive unaltered, including capitals and shell characters, and none of the
  // refused ones is among them.
  EXPECT_EQ(opened, allowed);
}

TEST_F(DesktopAnswers, MailLinkEscapesWhatWouldAddAField) {
  tell("sendEmail", {"Thé & cake", "us@b.example?bcc=x", "1+1\n&attach=/a"});
  // The question mark in the address becomes %3F, so it cannot begin the fields, and the ampersand
  // in the body becomes %26, so it cannot add an attachment. A plus becomes %2B, as some readers
  // take it for a space.
  EXPECT_THAT(opened, ElementsAre("mailto:us@b.example%3Fbcc%3Dx?subject=Th%C3%A9%20%26%20cake"
                                  "&body=1%2B1%0A%26attach%3D%2Fa"));
}

TEST_F(DesktopAnswers, MessageBoxGetsTitleAndText) {
  tell("showMessageOfWebView2", {"Title", "Text"});
  EXPECT_THAT(boxes, ElementsAre("Title", "Text"));
}

TEST(DesktopLanguage, FollowsTheLocale) {
  // LC_ALL goes before LC_MESSAGES, and that before LANG. No locale, or the plain C one, means
  // English.
  const std::vector<std::pair<std::map<std::string, std::string>, std::string>> cases{
      {{}, "en"},
      {{{"LANG", "C.UTF-8"}}, "en"},
      {{{"LANG", "fr_CA.UTF-8"}}, "fr"},
      {{{"LANG", "en_GB"}, {"LC_MESSAGES", "fr_FR"}}, "fr"},
      {{{"LANG", "fr_FR"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "de_DE"}}, "de"}};
  for (const auto& [variables, language] : cases) {
    ChildProcess child([&variables = variables] {
      clearenv();
      for (const auto& [name, value] : variables) setenv(name.c_str(), value.c_str(), 1);
      return std::puts(desktop::preferredLanguage().c_str());
    });
    EXPECT_EQ(child.readLine(), language) << testing::PrintToString(variables);
  }
}

/// Gives the interface `name` an IPv4 address, if there is one, and then brings it up, if asked.
bool configure(const char* name, const char* address, bool up) {
  // The socket carries no data; it is what the kernel takes interface requests through.
  const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
  ifreq request{};
  // The request starts zeroed, so copying one byte less than the field holds keeps the name
  // terminated.
  std::strncpy(request.ifr_name, name, IFNAMSIZ - 1);
  bool isDone = true;
  if (address) {
    sockaddr_in ipv4{};
    ipv4.sin_family = AF_INET;
    inet_pton(AF_INET, address, &ipv4.sin_addr);
    std::memcpy(&request.ifr_addr, &ipv4, sizeof ipv4);
    isDone = ioctl(socket, SIOCSIFADDR, &request) == 0;
  }
  if (up) {
    // The present flags are read first so that IFF_UP is added to them and does not replace them.
    isDone = isDone && ioctl(socket, SIOCGIFFLAGS, &request) == 0;
    request.ifr_flags |= IFF_UP;
    isDone = isDone && ioctl(socket, SIOCSIFFLAGS, &request) == 0;
  }
  close(socket);
  return isDone;
}

TEST(DesktopNetwork, IsAnInterfaceBesideTheLoopbackThatIsUpWithAnAddress) {
  // In a network of its own, which holds a loopback and a tunnel that has no address yet.
  ChildProcess child([] {
    // The new network belongs to the child alone. Without the right to create it, or without the
    // tunnel device, the child reports "skip". The tunnel lasts as long as this descriptor is
    // open.
    const int tunnel = unshare(CLONE_NEWNET) == 0 ? open("/dev/net/tun", O_RDWR) : -1;
    ifreq request{};
    request.ifr_flags = IFF_TUN | IFF_NO_PI;
    std::strncpy(request.ifr_name, "mirthvale0", IFNAMSIZ - 1);
    if (tunnel < 0 || !configure("lo", nullptr, true) || ioctl(tunnel, TUNSETIFF, &request) != 0) {
      return std::puts("skip"), 0;
    }
    DesktopServices services;
    const auto seen = [&services] { return services.checkNetworkAvailable() ? '1' : '0'; };
    std::string line{seen()};
    // A step that fails adds no digit, so the line comes out too short and the comparison fails.
    if (configure("mirthvale0", "10.11.12.13", false)) line += seen();
    if (configure("mirthvale0", nullptr, true)) line += seen();
    return std::puts(line.c_str()), 0;
  });
  const std::string line = child.readLine().value_or("");
  if (line == "skip") GTEST_SKIP() << "no network of its own with a tunnel here";
  // The first 0 is for a loopback that is up beside a bare tunnel, the second for an address on a
  // tunnel that is down, and the 1 for both conditions met.
  EXPECT_EQ(line, "001") << "the loopback and a tunnel that is down, with an address, then up";
}

}  // namespace
}  // namespace mirthvale
