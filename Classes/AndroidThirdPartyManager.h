#pragma once

#include <string>

#include "Classes/Singleton.h"
#include "Classes/Text.h"

namespace mirthvale {

/// The game's one door to the platform: analytics, facts of the host, message boxes, advertising.
class AndroidThirdPartyManager : public Singleton<AndroidThirdPartyManager> {
 public:
  // Analytics events. Each also goes to the debug log.
  void click_new_gmae() const { report("new_game"); }
  void click_resume() const { report("resume_game"); }
  void feedback_popup() const { report("menu_feedback"); }
  void feedback_yes() const { report("menu_feedback_yes"); }
  void menu_sound_off() const { report("menu_sound_off"); }
  void more_game_home() const { report("more_game_home"); }
  void more_game_reading() const { report("more_game_reading"); }
  void storefront_yes() const { report("storefront_yes"); }
  // These two are sent before they are logged.
  void chapter_start(const std::string& label) const { sendThenLog("chapter_start_" + label); }
  void branch_start(const std::string& label) const { sendThenLog("branch_start_" + label); }
  void chapter_more_game_list_close(const std::string& label) const {
    report("ch" + label + "_more_game_list_close");
  }
  /// These two carry `items` as a parameter, and so go through the host's analytics class.
  void popup_rate_us_yes(const Texts& items) const;
  void popup_rate_us_no(const Texts& items) const;

  /// The height of the strip that the host keeps free at the bottom of the screen.
  [[nodiscard]] int getBannerHeight() const;
  /// Whether the host calls the device a tablet.
  [[nodiscard]] bool getDevType() const;
  void showMessageOfWebView1(const std::string& title, const std::string& message) const;
  void showMessageOfWebView2(const std::string& title, const std::string& message) const;
  void removeBannerAds() const;

  // The game shows no advertisement and reports none of these events. The screens still name the
  // moments, for a platform that wants them.
  void appBack() const {}
  void breakoffNewsBlast() const {}
  void showBannerAds() const {}
  void menu_rate_us() const {}
  void menu_rate_us_yes() const {}
  void popup_more_game_list_close() const {}
  void chapter_complete(const std::string& /*label*/) const {}
  void branch_complete(const std::string& /*label*/) const {}
  void feature_start(const std::string& /*name*/) const {}
  void feature_complete(const std::string& /*name*/) const {}
  void showMessage(const std::string& /*title*/, const std::string& /*message*/) const {}
  void loadVideoAd() const {}
  void showVideoAd() const {}
  void loadNativeBanner() const {}
  void showADBannerAds() const {}
  void removeADBannerAds() const {}
  void loadLongAds() const {}
  void showLongAds() const {}
  void loadShortAds() const {}
  void showShortAds() const {}
  void loadInterstitialAds() const {}
  void showInterstitialAds() const {}
  void loadInterstitialAds_short() const {}
  void showInterstitialAds_short() const {}
  void showChartboostInterstitial() const {}
  [[nodiscard]] bool loadVideoAdStatus() const { return false; }
  [[nodiscard]] bool bannerAdsLoadStatus() const { return false; }
  [[nodiscard]] bool InterstitiaAdsLoadStatus() const { return false; }
  [[nodiscard]] float getFacebookNativeViewPotx() const { return 0; }
  [[nodiscard]] float getFacebookNativeViewPoty() const { return 0; }

 private:
  static void report(const std::string& event);
  static void sendThenLog(const std::string& event);
};

[[nodiscard]] inline AndroidThirdPartyManager& platform() {
  return *AndroidThirdPartyManager::GetInstance();
}

}  // namespace mirthvale
