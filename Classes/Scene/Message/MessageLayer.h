#pragma once

#include <string>

#include "Classes/Record.h"
#include "Classes/Scene/Common/PlayerName.h"
#include "Classes/Scene/Common/Screen.h"

namespace mirthvale {

/// The phone's list of conversations. It remembers which were opened, and once both of its rows
/// have been, a tap on its dialogue box hands the story back to the reader.
class MessageLayer : public Screen,
                     public Creatable<MessageLayer>,
                     public Singleton<MessageLayer>,
                     public PlayerName {
 public:
  explicit MessageLayer(std::string code = "");

  [[nodiscard]] static MessageLayer* creatLayer(const std::string& code) { return create(code); }
  [[nodiscard]] static Records AnalysisJson(const std::string& code);

  bool init() override;

  // Each builds its row, in place of the one that was there. The list starts with rows 2 and 3.
  void creatMessageList() { buildRow(0); }
  void creatMessageList1() { buildRow(1); }
  void creatMessageList2() { buildRow(2); }
  void creatMessageList3() { buildRow(3); }

  // A tap on each row.
  void messageListCallback() { openRow(0); }
  void messageListCallback1() { openRow(1); }
  void messageListCallback2() { openRow(2); }
  void messageListCallback3() { openRow(3); }

  /// Closes the list, read or not.
  void messageCallback();

 private:
  void addDialogueBox();
  void addIcons();
  void buildRow(int number);
  void openRow(int number);
  bool onTouchBegan(Vec2 point);
  void listEnd();
  void nextReadCallBack();

  std::string code;
  int hubId = 0;
  bool mayContinue = false;
  Sprite* dialogueBox = nullptr;
  Sprite* background = nullptr;
  Label* hintLabel = nullptr;
};

}  // namespace mirthvale
