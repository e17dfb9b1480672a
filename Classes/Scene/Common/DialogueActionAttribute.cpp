/*
 * Picks font sizes, margins and the text's origin from the window's size and the phone or tablet
 * layout, and makes a label swell briefly.
 */
#include "Classes/Scene/Common/DialogueActionAttribute.h"

#include "Classes/Layout.h"
#include "engine/scene/Director.h"

namespace mirthvale {

void DialogueActionAttribute::initAttribute() {
  const Size visible = director().windowSize();
  fontSize = ByLayout<int>{.phone = 38, .tablet = 58};
  smallFontSize = ByLayout<int>{.phone = 29, .tablet = 33};
  marginX = visible.width * 0.03f;
  marginY = visible.height * ByLayout<float>{.phone = 0.035f, .tablet = 0.045f};
  textOrigin = visible.at(ByLayout<Fraction>{.phone = {0.06f, 0.145f}, .tablet = {0.04f, 0.17f}});
}

void DialogueActionAttribute::wordAppearAction(Node* label) {
  // The scales are absolute, so the label ends at 1 whatever scale it had before.
  label->run({scaleTo(0.1, 1.3f), scaleTo(0.1, 1)});
}

}  // namespace mirthvale
