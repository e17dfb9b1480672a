#pragma once

#include <functional>
#include <string>

#include "engine/ui/ScrollView.h"
#include "engine/ui/WebPage.h"

namespace engine {

struct HttpResponse;

/// Fetches a page and shows its headings, paragraphs, lists and links, wrapped to the view's width.
/// It runs no scripts, and follows links to other web pages only. While it is shown, no touch on
/// it reaches what lies below.
class WebView : public ScrollView {
 public:
  /// Each is optional, and is told the view and the address that was asked for.
  struct Notices {
    /// Returns whether the load may start.
    std::function<bool(WebView*, const std::string&)> shouldStartLoading = {};
    /// Ends every load, also right after its failure.
    std::function<void(WebView*, const std::string&)> didFinishLoading = {};
    /// The page that was shown before stays.
    std::function<void(WebView*, const std::string&)> didFailLoading = {};
  };

  WebView(Size viewSize, WebStyle style, Notices notices);

  /// A load that is still under way is dropped, and no more is heard of it.
  void load(const std::string& address);
  /// Loads the address that was last asked for again.
  void reload() { load(address_); }

 private:
  void tapped(Vec2 point) override;
  void receive(const HttpResponse& response);
  [[nodiscard]] bool show(const HttpResponse& response);

  WebStyle style_;
  Notices notices_;
  std::string address_;
  int loadCount_ = 0;
  WebPage* page_ = nullptr;
};

}  // namespace engine
