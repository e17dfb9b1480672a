/*
 * Runs the story list client against a loopback server and checks what it requests, stores and
 * logs. A launch fetches the list, stores it, and then fetches missing icons one after another.
 * Tests that need exact timing skip the list request and hand an answer straight to
 * onHttpRequestCompleted. The rest cover failures of server, certificate and disk, after which an
 * older list must survive.
 */
#include "Classes/NetworkTool/NetworkTool.h"

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>

#include "tests/support/StoryService.h"

namespace mirthvale {
namespace {

using StoryClient = StoryService;

/// While it lives no file can grow past a few bytes, as on a disk that is full.
class FullDisk {
 public:
  // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error that the
  // client can handle.
  FullDisk() : ignoredSignal_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit full = saved_;
    // Lowering the soft limit alone lets the destructor raise it again without special rights.
    full.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, ignoredSignal_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  void (*ignoredSignal_)(int);
  rlimit saved_{};
};

TEST_F(StoryClient, StoresTheListAndFetchesEachIconOnce) {
  serveList(listOf({"a.jpg", "b.jpg"}));
  serveIcons({"a.jpg", "b.jpg"});
  launch();
  EXPECT_EQ(cachedList(), listOf({"a.jpg", "b.jpg"}));
  EXPECT_EQ(bytesOf(folder.path() + kCache + "b.jpg"), jpeg());

  // The second launch asks for the list again but for no icon, since both are in the cache.
  killAndRelaunch();
  const std::string list =
      concat("https://more.", kDomain, kListPath,
             "?model=&sysVer=&bundleVer=1.0&bundleID=", kBundleIdentifier, "&format=json");
  EXPECT_THAT(server.requests(),
              ElementsAre(list, iconAddress("a.jpg"), iconAddress("b.jpg"), list));
}

// The chain skips a.jpg, fetches b.jpg and stops at c.jpg, so d.jpg is never requested although it
// is missing.
TEST_F(StoryClient, StartsAfterTheCachedIconsAndEndsAtTheNextCachedOne) {
  cache("a.jpg", jpeg());
  cache("c.jpg", jpeg());
  serveList(listOf({"a.jpg", "b.jpg", "c.jpg", "d.jpg"}));
  serveIcons({"b.jpg", "d.jpg"});
  launch();
  EXPECT_THAT(iconRequests(), ElementsAre("b.jpg"));
  EXPECT_THAT(happened().log, Contains(iconAddress("a.jpg") + "文件存在,取消请求"));
  EXPECT_THAT(happened().log, Contains("c.jpg文件存在,取消请求"));
}

TEST_F(StoryClient, AListHasThreeFailuresInAllAndAFailedWriteIsOne) {
  // A file inside makes blocked.jpg a folder, so the download succeeds but cannot be written. Its
  // three tries use up the failures of the whole list, which leaves absent.jpg a single try before
  // c.jpg.
  writeFile(concat(kCache, "blocked.jpg/in the way"), "");
  serveList(listOf({"blocked.jpg", "absent.jpg", "c.jpg"}));
  serveIcons({"blocked.jpg", "c.jpg"});
  launch();
  EXPECT_THAT(iconRequests(),
              ElementsAre("blocked.jpg", "blocked.jpg", "blocked.jpg", "absent.jpg", "c.jpg"));
  EXPECT_THAT(cachedFiles(), ElementsAre("MoreStory.json", "blocked.jpg", "c.jpg"));
}

TEST_F(StoryClient, ABadAnswerLeavesTheStoredList) {
  cache("MoreStory.json", "{}");
  const std::string list = listOf({"a.jpg"});
  const std::pair<LoopbackServer::Reply, const char*> cases[] = {
      {{list, 500}, "HTTP Status Error!"},
      {{list, 404}, "response failed"},
      {{"<html>"}, "not JSON"},
      {{list + std::string(kLongestHttpBody, ' ')}, "too long"},
  };
  for (const auto& [reply, logLine] : cases) {
    server.serve(kListPath, reply);
    game.reset();
    launch();
    EXPECT_THAT(happened().log, Contains(HasSubstr(logLine)));
    EXPECT_EQ(cachedList(), "{}") << logLine;
  }
  EXPECT_THAT(iconRequests(), IsEmpty());
}

TEST_F(StoryClient, SaysNothingToAServerThatItDoesNotTrust) {
  const LoopbackServer other;
  Options trustingOther;
  other.attach(trustingOther);
  // The client now trusts another server's authority, so the handshake fails before a request is
  // sent.
  options.trustedAuthority = trustingOther.trustedAuthority;
  launch();
  EXPECT_THAT(happened().log, Contains(HasSubstr("certificate")));
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(StoryClient, AListThatCannotBeWrittenFetchesNoIcons) {
  writeFile(concat(kCache, "MoreStory.json/in the way"), "");
  serveList(listOf({"a.jpg"}));
  launch();
  EXPECT_THAT(happened().log, Contains("JSON写入失败"));
  EXPECT_THAT(iconRequests(), IsEmpty());
}

TEST_F(StoryClient, AListThatFillsTheDiskIsAFailureAndLeavesTheOlderOneWhole) {
  const std::string older = listOf({"a.jpg"});
  cache("MoreStory.json", older);
  serveIcons({"a.jpg", "b.jpg"});
  launch();
  {
    // The limit holds for the whole process, so it spans just this one call. A list longer than 16
    // bytes cannot be written in full.
    const FullDisk full;
    NetworkTool::GetInstance()->onHttpRequestCompleted(
        {.tag = "TAG_LibraryData", .code = 200, .body = listOf({"b.jpg"})});
  }
  wait(1);
  EXPECT_THAT(happened().log, Contains("JSON写入失败"));
  EXPECT_EQ(cachedList(), older);
  // No half-written file may stay behind either.
  EXPECT_THAT(cachedFiles(), ElementsAre("MoreStory.json"));
  EXPECT_THAT(iconRequests(), IsEmpty());
}

TEST_F(StoryClient, AShorterListMayArriveWhileAnIconIsOnItsWay) {
  serveIcons({"a.jpg"});
  launch();
  // With replies held back, a.jpg is still on its way when a one-entry list and then an empty one
  // replace its list. Afterwards a.jpg is stored, and b.jpg is never requested because its list is
  // gone.
  server.hold();
  for (const std::string& list : {listOf({"a.jpg", "b.jpg"}), listOf({"gone.jpg"}), listOf({})}) {
    NetworkTool::GetInstance()->onHttpRequestCompleted(
        {.tag = "TAG_LibraryData", .code = 200, .body = list});
  }
  server.release();
  wait(1);
  EXPECT_THAT(iconRequests(), testing::UnorderedElementsAre("a.jpg", "gone.jpg"));
  EXPECT_THAT(cachedFiles(), ElementsAre("MoreStory.json", "a.jpg"));
}

TEST_F(StoryClient, TheDriverAnswersTheWholeChainInOneWait) {
  serveList(listOf({"a.jpg", "b.jpg"}));
  serveIcons({"a.jpg", "b.jpg"});
  const std::string command = concat(
      "echo wait 0 | '", desktop::programFolder(), "mirthvale-drive' --data-dir ", folder.path(),
      " --serve ", options.servePort, " --ca ", options.trustedAuthority, " >/dev/null");
  // The shell returns the status of the pipe's last command, which is the driver.
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_THAT(cachedFiles(), ElementsAre("MoreStory.json", "a.jpg", "b.jpg"));
}

}  // namespace
}  // namespace mirthvale
