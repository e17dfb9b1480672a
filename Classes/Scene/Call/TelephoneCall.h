#pragma once

#include "Classes/Scene/Common/DialogueActionAttribute.h"
#include "Classes/Scene/Common/DialogueBox.h"
#include "Classes/Scene/Common/FeatureTable.h"
#include "Classes/Scene/Common/NameBox.h"
#include "Classes/Scene/Common/PlayerName.h"
#include "Classes/Scene/Common/Screen.h"
#include "Classes/Scene/Common/Typewriter.h"

namespace mirthvale {

/// An incoming call. Any tap answers it, and each tap on its box brings the next line or the
/// replies to choose from; the tap after the last line hangs up.
class TelephoneCall : public Screen,
                      public Creatable<TelephoneCall>,
                      public PlayerName,
                      public FeatureTable {
 public:
  explicit TelephoneCall(std::string code);
  [[nodiscard]] static TelephoneCall* creatLayer(const std::string& code) { return create(code); }

  [[nodiscard]] bool init() override;

  [[nodiscard]] static std::string FielManagementPathCall(const std::string& name) {
    return commonPicture("feature/call/" + name);
  }

 private:
  /// Takes in the call's messages and speakers, and returns its "Picture" and "Sound".
  [[nodiscard]] Record AnalysisJson(const std::string& callCode);
  void addCaller(const std::string& picture);
  void addMessageBox();

  void startAction();
  void endAction();
  void tapped(Vec2 point);
  void goOn();
  void dismiss();

  void showSpeaker(const std::string& speaker);
  void typeNextRow();
  void tickEvery(Seconds interval);
  void storyWordAction();

  void offerReplies(const Texts& replies);
  void sendMessageCallBack(Button* button);

  std::string code;
  Texts messages;
  Texts speakers;
  std::size_t nextRow = 0;
  int chosenReply = 0;
  /// Answering turned the sound switch off, so hanging up turns it on again.
  bool muted = false;

  DialogueActionAttribute wordAttr;
  Sprite* caller = nullptr;
  DialogueBox* messageBox = nullptr;
  NameBox* nameBox = nullptr;
  Typewriter* typewriter = nullptr;
  /// Null unless replies are on offer.
  Menu* replyMenu = nullptr;
};

}  // namespace mirthvale
