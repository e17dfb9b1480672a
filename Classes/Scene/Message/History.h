#pragma once

#include "Classes/Scene/Message/Holder.h"
#include "engine/ui/ScrollView.h"

namespace mirthvale {

class Conversation;

/// The messages of a chat, the newest at the bottom. A holder gets its place only when it is
/// revealed, right under the last one, so one that never is leaves no trace.
class History : public ScrollView {
 public:
  enum class Entrance { AtOnce, Sliding };

  /// Fills the window above `dialogueBox`, and tells `delegate` whenever it scrolls.
  History(const Node& dialogueBox, Conversation* delegate);

  Holder* add(Holder* holder) { return column->addChild(holder); }
  /// `holder` comes in from below, and lifts the earlier messages by its height.
  void showMessage(Holder& holder, Entrance entrance);
  void scrollToNewest() { setOffset(0); }

 protected:
  void scrolled() override;

 private:
  // Each lifts all messages: the first in a slide, the second at once.
  void messageMoveUp(float distance);
  void messageMoveUp11(float distance);

  /// The holders hang from it, so that one move lifts them all.
  Node* column;
  float contentHeight = 0;
  Conversation* delegate;
};

}  // namespace mirthvale
