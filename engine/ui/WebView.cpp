#include "engine/ui/WebView.h"

#include <curl/curl.h>

#include "engine/Engine.h"
#include "engine/Owned.h"
#include "engine/io/Log.h"
#include "engine/net/HttpClient.h"

namespace engine {
namespace {

/// To libcurl, "mailto:someone" would be a file beside the page.
bool hasOtherScheme(std::string_view link) {
  const std::size_t end = link.find_first_of(":/?#");
  return end != std::string_view::npos && link[end] == ':' && !isWebAddress(link);
}

/// The other web page to which `link` leads from the page at `base`; empty when there is none.
std::string destination(const std::string& base, const std::string& link) {
  if (link.empty() || link.starts_with('#') || hasOtherScheme(link)) return "";
  const Owned<CURLU, curl_url_cleanup> url(curl_url());
  for (const std::string& step : {base, link}) {
    if (curl_url_set(url.get(), CURLUPART_URL, step.c_str(), 0) != CURLUE_OK) return "";
  }
  char* joined = nullptr;
  if (curl_url_get(url.get(), CURLUPART_URL, &joined, 0) != CURLUE_OK) return "";
  const Owned<char, curl_free> address(joined);
  return isWebAddress(joined) ? joined : "";
}

}  // namespace

WebView::WebView(Size viewSize, WebStyle style, Notices notices)
    : ScrollView(viewSize), style_(std::move(style)), notices_(std::move(notices)) {
  // On a node behind the view, so that the scrolling has heard the touch first.
  addChild(make<Node>(), -1)
      ->listen({.touchBegan = [this](Vec2 point) { return isShown() && covers(point); },
                .swallows = true});
}

void WebView::load(const std::string& address) {
  if (notices_.shouldStartLoading && !notices_.shouldStartLoading(this, address)) return;
  address_ = address;
  http().send({address}, [handle = Handle(this), load = ++loadCount_](const HttpResponse& answer) {
    WebView* view = handle.get();
    if (view && view->loadCount_ == load) view->receive(answer);
  });
}

void WebView::tapped(Vec2 point) {
  const std::string link = page_ ? page_->linkAt(point) : "";
  if (!link.empty()) load(link);
}

void WebView::receive(const HttpResponse& response) {
  // A notice may start the next load.
  const std::string address = address_;
  if (!show(response)) {
    warn("cannot show ", address, ": ", response.succeeded() ? "it is no page" : response.error);
    if (notices_.didFailLoading) notices_.didFailLoading(this, address);
  }
  if (notices_.didFinishLoading) notices_.didFinishLoading(this, address);
}

bool WebView::show(const HttpResponse& response) {
  auto blocks = response.succeeded() ? readHtml(response.body) : std::nullopt;
  if (!blocks) return false;
  for (HtmlBlock& block : *blocks) {
    for (HtmlBlock::Run& run : block.runs) run.link = destination(response.url, run.link);
  }

  container()->removeAllChildren();
  page_ = container()->addChild(make<WebPage>(*blocks, style_, width()));
  container()->setSize(page_->size());
  scrollToTop();
  return true;
}

}  // namespace engine
