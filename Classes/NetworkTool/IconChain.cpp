/*
 * Loads a story list and fetches its icons one at a time. Each answer to a request stores the
 * icon, moves downloadIndex or leaves it for a retry, and then asks for the next, so the chain is
 * driven by its own callbacks. Subclasses choose through Manner whether a cached icon ends it.
 */
#include "Classes/NetworkTool/IconChain.h"

#include <utility>

#include "Classes/NetworkTool/StoryCache.h"
#include "Classes/NetworkTool/StoryList.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/net/HttpClient.h"

namespace mirthvale {
namespace {

constexpr int kMostFailures = 3;
constexpr const char* kAlreadyCachedLog = "文件存在,取消请求";

bool hasCachedIcon(const std::string& address) {
  const auto fileName = iconFileName(address);
  return fileName && isCached(*fileName);
}

}  // namespace

bool IconChain::readList(const std::string& path) {
  auto entries = parseStoryList(files().read(path).value_or(""));
  if (!entries) {
    log("error");
    warn(path, " is missing or is not JSON");
    return false;
  }
  // Replaced only after a successful parse. downloadIndex is left alone here; startIconChain
  // resets it.
  moreStoryApps = std::move(*entries);
  return true;
}

void IconChain::startIconChain() {
  downloadIndex = 0;
  failCount = 0;
  askForNextIcon(true);
}

void IconChain::askForNextIcon(bool isFirst) {
  // The index may have been stepped below zero or the list replaced by a shorter one, so both
  // bounds are checked.
  for (; downloadIndex >= 0 && downloadIndex < std::ssize(moreStoryApps); ++downloadIndex) {
    const std::string& address = moreStoryApps[downloadIndex]["icon"];
    const bool couldEndHere = manner.endsAtCachedIcon && hasCachedIcon(address);
    // Cached icons at the head of the list are passed over. Later ones end the chain if Manner
    // says so; otherwise DownloadNewsRes returns false for them and the loop goes on, as it does
    // for a refused address.
    if (couldEndHere && isFirst) {
      log(address, kAlreadyCachedLog);
    } else if (DownloadNewsRes(address) || couldEndHere) {
      return;
    }
  }
}

bool IconChain::DownloadNewsRes(const std::string& address, const std::string& /*unused*/) {
  const auto fileName = iconFileName(address);
  if (hasCachedIcon(address)) {
    // A cached icon implies a valid name, so fileName holds a value here.
    log(*fileName, kAlreadyCachedLog);
    return false;
  }
  if (!fileName || !isWebAddress(address)) {
    warn(kStoryListName, ", entry ", downloadIndex, ": the icon's address is not safe to fetch");
    return false;
  }
  // The lambda owns a share of the flag, so it can test it after the chain is gone and leaves the
  // dangling pointer untouched.
  http().send({.url = address, .tag = *fileName},
              [this, isDropped = isClose](const HttpResponse& response) {
                if (!*isDropped) onNewsResLoadEnd(response);
              });
  log(*fileName, "文件请求完成");
  return true;
}

void IconChain::onNewsResLoadEnd(const HttpResponse& response) {
  log("进入文件写入");
  bool isStored = false;
  if (response.code != 200) {
    log(manner.wrongCodeLog);
  } else if (!response.succeeded()) {
    return logFailure(response);
  } else {
    log(response.tag, " completed");
    isStored = writeIcon(response.tag, response.body);
  }

  if (isStored) iconArrived(response.tag);
  // Failures are counted over the whole list. If the first icon fails three times, the chain moves
  // to the second, and from then on a single failure is enough to move on.
  if (isStored || ++failCount >= kMostFailures) ++downloadIndex;
  askForNextIcon(false);
}

bool IconChain::writeIcon(const std::string& fileName, std::string_view bytes) {
  log(cachePath(fileName));
  log(fileName, "正在写入");
  // The name must be its own icon name: "a/b.png" would give "b.png" and is refused. This matters
  // because callers outside the chain can pass a name too.
  const bool isWritten = iconFileName(fileName) == fileName && writeToCache(fileName, bytes);
  log(fileName, isWritten ? "头像写入成功" : "头像写入失败");
  log(fileName, "写入结束");
  return isWritten;
}

void IconChain::logFailure(const HttpResponse& response) {
  log("response failed");
  log("error buffer: ", response.error);
}

}  // namespace mirthvale
