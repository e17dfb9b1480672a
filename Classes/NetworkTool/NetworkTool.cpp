/*
 * Fetches the more-stories list, caches it and starts the icon chain inherited from IconChain.
 * Requests made through requestData carry a tag that comes back with the response, and
 * onHttpRequestCompleted uses it to choose the handler. The icons' own requests do not pass
 * through here; they return to onNewsResLoadEnd. The list is always loaded from the cached file,
 * whether it has just arrived or is left from an earlier run.
 */
#include "Classes/NetworkTool/NetworkTool.h"

#include "Classes/FileManagement.h"
#include "Classes/ManagementCenter.h"
#include "Classes/NetworkTool/AndroidInterfaceForNetwork.h"
#include "Classes/NetworkTool/StoryCache.h"
#include "Classes/NetworkTool/StoryList.h"
#include "engine/net/HttpClient.h"

namespace mirthvale {
namespace {

constexpr const char* kListTag = "TAG_LibraryData";
constexpr const char* kUserMessageTag = "request_userMessage";

}  // namespace

void NetworkTool::createFolder() const {
  const std::string folder = cacheFolder();
  FileManagement::createLoggedFolder("ResManager", folder);
  ManagementCenter::GetInstance()->addSkipBackupAttributeToItemAtPath(folder);
}

void NetworkTool::requestLibraryData(const std::string& domain,
                                     const std::string& bundleIdentifier) {
  requestStatusText = "YES";
  // Keeps what follows the last dot: "com.example.stories" gives "stories". Without a dot, rfind
  // gives npos, and adding 1 wraps to 0, so the whole identifier is used.
  const std::string app = bundleIdentifier.substr(bundleIdentifier.rfind('.') + 1);
  const std::string address =
      concat("https://more.", domain, "/more/", app, "/en/", params.paramDeviceNo,
             "/?model=", params.paramDevice, "&sysVer=", params.paramOs,
             "&bundleVer=1.0&bundleID=", bundleIdentifier, "&format=json");
  // Only spaces and bytes beyond ASCII change, so the separators of the query survive encoding the
  // address as a whole.
  const std::string encoded = UrlEncode(address);
  log("网页 == ", address);
  log("编码后的网页 == ", encoded);
  requestData(kListTag, encoded, "", "get");
}

void NetworkTool::requestData(const std::string& tag, const std::string& url,
                              const std::string& body, const std::string& method) {
  HttpRequest request{.url = url, .tag = tag};
  // For any other method the body is dropped.
  if (method == "post") request.postBody = body;
  http().send(std::move(request), std::bind_front(&NetworkTool::onHttpRequestCompleted, this));
}

void NetworkTool::onHttpRequestCompleted(const HttpResponse& response) {
  if (!response.tag.empty()) log(response.tag, " completed");
  log("response code: ", response.code);
  // A 500 is dealt with before the general check, so it gets its own log line and not the error
  // buffer's.
  if (response.code == 500) return log("HTTP Status Error!");
  if (!response.succeeded()) return logFailure(response);

  log("Http Test, dump data:");
  if (response.tag == kListTag) {
    acceptList(response.body);
  } else if (response.tag == kUserMessageTag) {
    decodeRequestMessage(response.body);
    log("解析所有用户信息");
  } else {
    log("tag error!");
  }
}

void NetworkTool::acceptList(const std::string& body) {
  // Parsed only as a check, before anything is written, so an answer that is not JSON leaves the
  // cached list in place.
  if (!parseJson(body)) return warn("the more-stories answer is not JSON");
  log("文件路径 = ", cachePath(kStoryListName));
  if (!writeToCache(kStoryListName, body)) return warn("JSON写入失败");
  log("JSON写入成功");
  // Reads the file back instead of using the body, so the entries match what a later getData will
  // load. startIconChain must follow, since it resets the index that belonged to the former list.
  if (getData()) startIconChain();
}

bool NetworkTool::getData() { return readList(cachePath(kStoryListName)); }

void NetworkTool::myThread(std::string_view bytes, const std::string& fileName) {
  // The index can reach -1 this way; askForNextIcon then requests nothing until startIconChain
  // sets it back to 0.
  if (!writeIcon(fileName, bytes)) --downloadIndex;
}

void NetworkTool::requestUserMessage() {
  const std::string body = concat("userid=", params.paramUserId, "&device=", params.paramDevice,
                                  "&device_no=", params.paramDeviceNo, "&os=", params.paramOs,
                                  "&token=", params.paramToken, "&project=", params.paramProject,
                                  "&lan=", params.paramLan, "&key=", countMd5());
  requestData(kUserMessageTag, params.paramUrl + "Launch", body, "post");
}

std::string NetworkTool::countMd5() const {
  const ManagementCenter& facts = *ManagementCenter::GetInstance();
  // The call is kept for the host's work and its log line. The digest goes to std::ignore because
  // the method is marked nodiscard, and "key=" is sent empty.
  std::ignore = AndroidInterfaceForNetwork::GetInstance()->getMd5ForStr(facts.getDevice_Nom() +
                                                                        facts.getLanguage());
  return "";
}

void NetworkTool::decodeRequestMessage(const std::string& text) {
  allUserMessage = text;
  log("request ReadRecord is ok");
}

std::string NetworkTool::getRequestStatus(const std::string& tag) const {
  return tag == kUserMessageTag ? requestStatusText : "";
}

}  // namespace mirthvale
