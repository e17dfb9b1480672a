#pragma once

#include <string>

#include "Classes/Scene/Common/Widgets.h"

namespace mirthvale {

/// One message of a chat: a bubble with its text, and an avatar when it is an incoming one. The
/// holder itself is an unseen picture whose size sets all measures; the rest hangs from its top.
class Holder : public Sprite {
 public:
  enum class Side { Incoming, Player };

  /// Hidden, at its side of the window. Incoming text wraps at `textShare` of the holder's width.
  Holder(Side side, const std::string& avatarPicture, float textShare);

  /// Shows `text` in a bubble that fits it.
  void setMessageBackground(const std::string& text);

  [[nodiscard]] bool isFromPlayer() const { return side == Side::Player; }
  /// From this message's top to that of the next, in whole points.
  [[nodiscard]] float rowHeight() const { return takenHeight; }

 protected:
  void drawWithChildren(Canvas& canvas, const Transform& toScreen) const override;

 private:
  void layOutIncoming();
  void layOutPlayers();
  /// The height of a bubble that gains `growth` of the player's bubble picture with each line.
  [[nodiscard]] float heightAt(float growth) const;
  void fitBubble(float bubbleWidth, float textLeft);

  Side side;
  float textShare;
  Size reference;
  NineSlice* bubble;
  Label* label;
  Sprite* avatar = nullptr;
  float takenHeight = 0;
};

}  // namespace mirthvale
