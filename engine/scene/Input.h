#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Director;

/// A node that can have the keyboard.
class TextReceiver : public Node {
 public:
  virtual void receiveCharacter(char32_t character) = 0;
  virtual void receiveKey(Key key) = 0;
};

/// Delivers one finger and the keys to the running scene; nothing during a change of scene.
class Input {
 public:
  explicit Input(const Director& director) : director_(director) {}

  void touchBegan(Vec2 point);
  void touchMoved(Vec2 point);
  void touchEnded(Vec2 point);
  /// The listeners that claimed the present touch hear no more of it.
  void cancelTouch() { claimants_.clear(); }

  /// Goes to the node that has the keyboard, or else to the listeners.
  void keyReleased(Key key);
  void textTyped(std::string_view text) const;

  /// Tells all listeners of the running scene, even while touches and keys are dropped.
  void sendCustomEvent(std::string_view name) const;

  /// Null takes the keyboard away.
  void giveKeyboardTo(TextReceiver* receiver);
  [[nodiscard]] TextReceiver* keyboardOwner() const;

 private:
  /// A listener that may be removed, or whose node may leave, before its turn comes.
  struct Addressee {
    const Node* node;
    std::weak_ptr<Listener> listener;
  };

  [[nodiscard]] bool isOpen() const;
  [[nodiscard]] std::vector<Addressee> addressees() const;
  [[nodiscard]] std::shared_ptr<Listener> reach(const Addressee& addressee) const;

  const Director& director_;
  std::vector<Addressee> claimants_;
  Handle<TextReceiver> keyboardOwner_;
};

}  // namespace engine
