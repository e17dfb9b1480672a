#pragma once

#include "Classes/Scene/Message/Conversation.h"

namespace mirthvale {

/// The chat that a story row opens. The reader reads on when it closes.
class Message : public Conversation, public Creatable<Message> {
 public:
  explicit Message(const std::string& code);

  [[nodiscard]] static Message* creatLayer(const std::string& code) { return create(code); }
  [[nodiscard]] static Records AnalysisJson(const std::string& code);

 private:
  void sendMessageCallBack(const Button* reply) override;
  void deliver(const Holder& holder) override;
  void close() override { removeLayer(); }

  void showMessage();
  void removeLayer() { handBackToReader(); }

  /// The next incoming message is the first, which hardly keeps the player waiting.
  bool firstMsg;
};

}  // namespace mirthvale
