#pragma once

#include "Classes/Scene/Common/Screen.h"
#include "engine/ui/WebView.h"

namespace mirthvale {

/// Our privacy policy, fetched from our web site. It is tried again for half a minute, with a
/// spinner in its place; then the host tells the player that there is no connection.
class ZelqWebViewLayer : public Screen, public Creatable<ZelqWebViewLayer> {
 public:
  [[nodiscard]] bool init() override;

 private:
  void addWebView();
  void addTitleBar();

  static bool onWebViewShouldStartLoading(WebView* view, const std::string& address);
  void onWebViewDidFinishLoading(WebView* view, const std::string& address);
  void onWebViewDidFailLoading(WebView* view, const std::string& address);
  /// The time-out.
  void tanchuan();
  void stopWaiting();
  void closeCallback(Button* button);

  Sprite* spinner = nullptr;
  /// A load has failed, and its own finish notice is still to come.
  bool pageFailed = false;
  /// Neither the page nor the time-out has come.
  bool isWaiting = true;
};

}  // namespace mirthvale
