/*
 * Places each bubble under the one before and lifts the whole column by the new bubble's height,
 * so that the latest one ends up at the bottom. The scrolled container grows separately, once the
 * content passes a share of the window.
 */
#include "Classes/Scene/Message/History.h"

#include "Classes/Scene/Message/Conversation.h"
#include "engine/scene/Director.h"

namespace mirthvale {
namespace {

constexpr Seconds kSlideTime = 0.2;
// Shares of the window's height.
constexpr float kScrollsFrom = 0.6f;
constexpr float kHeadroom = 0.2f;

}  // namespace

History::History(const Node& dialogueBox, Conversation* delegate)
    : ScrollView({director().windowSize().width,
                  director().windowSize().height - dialogueBox.windowBox().top()}),
      column(container()->addChild(make<Node>())),
      delegate(delegate) {
  setPosition({0, dialogueBox.windowBox().top()});
  setTag(200);
}

void History::showMessage(Holder& holder, Entrance entrance) {
  // With rows of 100 and then 80, the second is placed at -100. After shifts of 100 and 80 the
  // column has risen by 180, so the first stands at 180 and the second at 80.
  holder.setPosition({holder.position().x, -contentHeight});
  holder.setVisible(true);
  contentHeight += holder.rowHeight();

  const Size window = director().windowSize();
  if (contentHeight > kScrollsFrom * window.height) {
    // In a window 1000 high, content of 500 leaves the container as it is, and 700 makes it 900.
    container()->setSize({window.width, contentHeight + kHeadroom * window.height});
  }
  entrance == Entrance::Sliding ? messageMoveUp(holder.rowHeight())
                                : messageMoveUp11(holder.rowHeight());
}

void History::scrolled() { delegate->scrollViewDidScroll(this); }

void History::messageMoveUp(float distance) { column->run({moveBy(kSlideTime, {0, distance})}); }

void History::messageMoveUp11(float distance) {
  column->setPosition(column->position() + Vec2{0, distance});
}

}  // namespace mirthvale
