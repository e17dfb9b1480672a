#pragma once

#include "Classes/Scene/Common/Screen.h"
#include "engine/ui/AdLoadingLayer.h"

namespace mirthvale {

/// A white sheet with the loading animation in its middle.
class AdLoadingLayerDoll : public AdLoadingLayer, public Creatable<AdLoadingLayerDoll> {
 public:
  [[nodiscard]] bool init() override;
};

}  // namespace mirthvale
