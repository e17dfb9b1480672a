#pragma once

#include "Classes/Record.h"
#include "Classes/Scene/Naming/NamingPopup.h"

namespace mirthvale {

/// Lets the player name something in the story. The name is stored under its dialogue mark, in
/// whose place later lines show it.
class GivePresentName : public NamingPopup, public Creatable<GivePresentName> {
 public:
  explicit GivePresentName(const std::string& code) : record(getCurrentData(code)) {}
  [[nodiscard]] bool init() override;

  [[nodiscard]] static Records getData();
  /// The row for `code`; empty when there is none.
  [[nodiscard]] static Record getCurrentData(const std::string& code);

 private:
  void confirm(const std::string& name) override;

  Record record;
};

}  // namespace mirthvale
