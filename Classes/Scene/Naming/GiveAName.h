#pragma once

#include "Classes/Record.h"
#include "Classes/Scene/Naming/NamingPopup.h"

namespace mirthvale {

/// Asks for the heroine's name, and then starts the new game.
class GiveAName : public NamingPopup, public Creatable<GiveAName> {
 public:
  explicit GiveAName(std::string code) : code(std::move(code)) {}
  [[nodiscard]] bool init() override;

  /// The row of the naming table for `code`; empty when there is none.
  [[nodiscard]] static Record AnalysisJson(const std::string& code);

 private:
  /// Brings the panel in, once the screen has faded in.
  void delayAction();
  void okPressed() override;
  void confirm(const std::string& name) override;
  static void saveNewGame(const std::string& name);
  static void setUserName(const std::string& name) { progress().setReadStoryName(name); }
  void closeLayer() { handBackToReader(); }

  std::string code;
};

}  // namespace mirthvale
