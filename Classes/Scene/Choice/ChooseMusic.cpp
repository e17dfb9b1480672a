/*
 * Offers music in an option popup and plays the chosen file. The press releases the reader first;
 * the popup then empties itself, and a timer starts the music and removes it.
 */
#include "Classes/Scene/Choice/ChooseMusic.h"

namespace mirthvale {
namespace {

constexpr OptionPopup::Look kLook{
    .panelAt = {0.5f, 0.6f},
    .title = {.size = {.phone = 52, .tablet = 100}, .color = {149, 106, 74}, .widthShare = 9.8f},
    .titleTop = {.phone = 0.85f, .tablet = 0.88f},
    .buttonPicture = "music_btn_3.png",
    .firstTag = 896,
    .firstTop = {0.6f},
    .spacing = {0.24f},
    .optionSize = {.phone = 56, .tablet = 80},
    .optionHeight = {.phone = 0.6f, .tablet = 0.62f},
};

}  // namespace

ChooseMusic::ChooseMusic(const Record& record) : OptionPopup(kLook, record) {}

void ChooseMusic::willDisPlayPro(const Option& chosen) {
  removeAllChildren();
  chosenMusic = chosen.file;
  scheduleOnce("disPlayMusic", 0, [this] { disPlayMusic(); });
}

void ChooseMusic::disPlayMusic() {
  // Away from the home screen this also stores the choice, so playMusicAgain can return to it.
  sound().playMusic(chosenMusic);
  removeFromParent();
}

}  // namespace mirthvale
