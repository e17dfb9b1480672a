#pragma once

#include "Classes/Namespace.h"
#include "engine/Application.h"
#include "engine/host/Services.h"

namespace mirthvale {

/// The game as the engine sees it. The singletons end with it.
class StoryApplication : public Application, public AdDelegate {
 public:
  StoryApplication() = default;
  ~StoryApplication() override;
  StoryApplication(const StoryApplication&) = delete;
  StoryApplication& operator=(const StoryApplication&) = delete;

  [[nodiscard]] SurfaceFormat surfaceFormat() const override;
  [[nodiscard]] bool launch() override;
  void enterBackground() override;
  void enterForeground() override;
};

}  // namespace mirthvale
