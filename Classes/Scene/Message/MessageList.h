#pragma once

#include "Classes/Scene/Message/Conversation.h"

namespace mirthvale {

/// A chat opened from the list of conversations. It keeps every tap from the list below, and leaves
/// the feature running when it closes.
class MessageList : public Conversation, public Creatable<MessageList> {
 public:
  explicit MessageList(const std::string& code);

  [[nodiscard]] static MessageList* creatLayer(const std::string& code) { return create(code); }
  [[nodiscard]] static Records AnalysisJson(const std::string& code);

  bool init() override;

 private:
  void beginPlayersTurn() override;
  void deliver(const Holder& holder) override;
  [[nodiscard]] Seconds beginNarration() override;
  void close() override;

  void showMessage();
  void showMessage1();
  void removeLayer();
  static void toumingCallBack() { log("点击。"); }

  /// Until the first reply or narration, the messages are those that were already waiting.
  bool firstMsg1 = true;
};

}  // namespace mirthvale
