#pragma once

#include "Classes/Scene/Common/PopupLayer.h"

namespace mirthvale {

/// Two buttons on a dimmed screen. The answer goes to the globals `chooseBranched` and
/// `chooseBranchA`; the story's own branches do not depend on it.
class ChooseBranch : public PopupLayer,
                     public Creatable<ChooseBranch>,
                     public Singleton<ChooseBranch> {
 public:
  [[nodiscard]] bool init() override;

  void AbranchBack(Button* button);
  void BbranchBack(Button* button);

 private:
  void AbranchBack11() { choose(true); }
  void BbranchBack11() { choose(false); }
  void addBranch(Menu* buttons, Fraction place, void (ChooseBranch::*handler)(Button*));
  void choose(bool isA);
};

}  // namespace mirthvale
