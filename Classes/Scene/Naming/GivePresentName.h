#pragma once

#include "Classes/Record.h"
#include "Classes/Scene/Common/FeatureTable.h"
#include "Classes/Scene/Naming/NamingPopup.h"

namespace mirthvale {

/// Lets the player name something in the story. The name is stored under its dialogue mark, in
/// whose place later lines show it.
class GivePresentName : public NamingPopup, public Creatable<GivePresentName>, public FeatureTable {
 public:
  explicit GivePresentName(const std::string& code);
  [[nodiscard]] bool init() override;

  [[nodiscard]] const Records& getData() const { return rows(); }
  /// The row for `code`; empty when there is none.
  [[nodiscard]] Record getCurrentData(const std::string& code) const;

 private:
  void confirm(const std::string& name) override;

  Record record;
};

}  // namespace mirthvale
