#pragma once

#include <string>

#include "Classes/AndroidDeviceTool.h"
#include "Classes/Text.h"

namespace mirthvale {

inline constexpr const char* kEnglishRoot = "qeb/res/language/english/";
inline constexpr const char* kFrenchRoot = "qeb/res/language/french/";
/// Holds the pictures and sounds that both languages share.
inline constexpr const char* kCommonRoot = "qeb/res/common/";

/// Knows the language, where its files are, and what device the game runs on.
class ManagementCenter : public Singleton<ManagementCenter> {
 public:
  ManagementCenter();

  /// "fr" on a French device, "en" on any other.
  [[nodiscard]] std::string getLanguage() const;
  /// The package folder of that language.
  [[nodiscard]] std::string getResPath() const;
  /// The folder of the interface pictures within it.
  [[nodiscard]] const std::string& getUiPath() const { return uiPath; }
  void setUiPath(const std::string& folder) { uiPath = folder; }

  /// The sentence list's "en" entry for `english`, in either language; `english` itself when the
  /// list has none.
  [[nodiscard]] std::string getCurrentSentenceByEnglish(const std::string& english) const;

  [[nodiscard]] bool getIsDebug() const { return facts().getDebug() == "1"; }
  [[nodiscard]] std::string getAppName() const { return facts().getAppName(); }
  [[nodiscard]] std::string getAppVersion() const { return facts().getAppVersion(); }
  [[nodiscard]] std::string getDeviceType() const { return facts().getDeviceType(); }
  [[nodiscard]] std::string getDevice_Nom() const { return facts().getDevice_Nom(); }
  [[nodiscard]] std::string getOSVersion() const { return facts().getOSVersion(); }
  [[nodiscard]] const std::string& getEmailAddress() const { return emailAddress; }

  /// Only platforms that back up an app's files have anything to do here.
  void addSkipBackupAttributeToItemAtPath(const std::string& /*path*/) const {}

  [[nodiscard]] const std::string& getSystemLanguage() const { return systemLanguage; }
  void setSystemLanguage(const std::string& code) { systemLanguage = code; }
  [[nodiscard]] const Texts& getCharacterName() const { return characterNames; }
  void pushCharacterName(const std::string& name) { characterNames.push_back(name); }

  // The game holds no advertising identifiers and no real token.
  [[nodiscard]] std::string getBannerAdsID() const { return ""; }
  [[nodiscard]] std::string getInterstitialAdsID() const { return ""; }
  [[nodiscard]] std::string getToken() const { return "0000000"; }

 private:
  [[nodiscard]] static const AndroidDeviceTool& facts() {
    return *AndroidDeviceTool::GetInstance();
  }

  std::string uiPath;
  std::string systemLanguage;
  std::string emailAddress;
  Texts characterNames;
};

}  // namespace mirthvale
