#pragma once

#include "Classes/Scene/Common/Widgets.h"
#include "Classes/Text.h"

namespace mirthvale {

/// Puts a button for each of `replies` on a dialogue box, tagged with its index. The button of a
/// lone reply is the whole box.
Menu* addReplyMenu(Node* dialogueBox, const Texts& replies, const Button::Handler& handler);

}  // namespace mirthvale
