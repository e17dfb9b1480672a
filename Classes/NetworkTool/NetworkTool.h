#pragma once

#include <string>

#include "Classes/NetworkTool/IconChain.h"
#include "Classes/NetworkTool/UrlText.h"
#include "Classes/Singleton.h"

namespace mirthvale {

/// The client of the more-stories service: keeps the cached list and its icons up to date.
class NetworkTool : public Singleton<NetworkTool>, public IconChain, public UrlText {
 public:
  NetworkTool() : IconChain({.endsAtCachedIcon = true, .wrongCodeLog = "返回代码错误"}) {}

  void createFolder() const;
  /// Asks for the list, once. An answer that is JSON replaces the cached one, and its icons follow.
  void requestLibraryData(const std::string& domain, const std::string& bundleIdentifier);
  void onHttpRequestCompleted(const HttpResponse& response);
  /// Loads the cached list.
  [[nodiscard]] bool getData();
  /// Writes an icon outside the chain. A failure steps the chain back by one.
  void myThread(std::string_view bytes, const std::string& fileName);

  // The service's launch message, which the game does not ask for.
  void requestUserMessage();
  /// A POST when `method` is "post", and otherwise a GET.
  void requestData(const std::string& tag, const std::string& url, const std::string& body,
                   const std::string& method);
  /// Always empty: the key is computed, but is not sent.
  [[nodiscard]] std::string countMd5() const;
  void decodeRequestMessage(const std::string& text);
  [[nodiscard]] const std::string& getAllUserMessage() const { return allUserMessage; }
  [[nodiscard]] std::string getRequestStatus(const std::string& tag) const;

 private:
  void acceptList(const std::string& body);

  /// All stay empty, so that nothing about the device or the player leaves the machine.
  struct {
    std::string paramUrl, paramUserId;
    std::string paramDevice, paramDeviceNo, paramOs;
    std::string paramToken, paramLan, paramProject, paramSpare;
  } params;
  std::string requestStatusText;
  std::string allUserMessage;
};

}  // namespace mirthvale
