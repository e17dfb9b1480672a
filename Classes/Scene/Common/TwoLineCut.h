#pragma once

#include "Classes/Namespace.h"
#include "engine/gfx/Label.h"

namespace mirthvale {

/// Shortens a label of more than two lines at the last space that leaves room for "...". When no
/// space does, the text stays whole.
void cutToTwoLines(Label* label);

}  // namespace mirthvale
