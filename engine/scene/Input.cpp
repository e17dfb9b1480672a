#include "engine/scene/Input.h"

#include <algorithm>

#include "engine/io/Utf8.h"
#include "engine/scene/Director.h"

namespace engine {

bool Input::isOpen() const {
  return director_.runningScene() && director_.isAdvancing() && !director_.isChangingScene();
}

std::vector<Input::Addressee> Input::addressees() const {
  std::vector<Addressee> found;
  if (!director_.runningScene()) return found;
  director_.runningScene()->visitInDrawingOrder([&found](const Node& node) {
    for (const auto& listener : node.listeners_) found.push_back({&node, listener});
  });
  std::ranges::reverse(found);
  return found;
}

std::shared_ptr<Listener> Input::reach(const Addressee& addressee) const {
  auto listener = addressee.listener.lock();
  return listener && addressee.node->isOnStage() && isOpen() ? listener : nullptr;
}

void Input::touchBegan(Vec2 point) {
  cancelTouch();
  for (const Addressee& addressee : addressees()) {
    const auto listener = reach(addressee);
    if (!listener || !listener->touchBegan || !listener->touchBegan(point)) continue;
    claimants_.push_back(addressee);
    if (listener->swallows) return;
  }
}

void Input::touchMoved(Vec2 point) {
  for (const Addressee& claimant : std::vector(claimants_)) {
    const auto listener = reach(claimant);
    if (listener && listener->touchMoved) listener->touchMoved(point);
  }
}

void Input::touchEnded(Vec2 point) {
  for (const Addressee& claimant : std::exchange(claimants_, {})) {
    const auto listener = reach(claimant);
    if (listener && listener->touchEnded) listener->touchEnded(point);
  }
}

void Input::keyReleased(Key key) {
  if (TextReceiver* owner = keyboardOwner()) {
    owner->receiveKey(key);
    return;
  }
  for (const Addressee& addressee : addressees()) {
    const auto listener = reach(addressee);
    if (listener && listener->keyReleased && listener->keyReleased(key)) return;
  }
}

void Input::textTyped(std::string_view text) const {
  for (const char32_t character : decodeUtf8(text)) {
    if (TextReceiver* owner = keyboardOwner()) owner->receiveCharacter(character);
  }
}

void Input::sendCustomEvent(std::string_view name) const {
  for (const Addressee& addressee : addressees()) {
    const auto listener = addressee.listener.lock();
    if (listener && listener->customEvent) listener->customEvent(name);
  }
}

void Input::giveKeyboardTo(TextReceiver* receiver) {
  keyboardOwner_ = receiver ? Handle(receiver) : Handle<TextReceiver>();
}

TextReceiver* Input::keyboardOwner() const {
  TextReceiver* owner = keyboardOwner_.get();
  return owner && owner->isOnStage() && isOpen() ? owner : nullptr;
}

}  // namespace engine
