#include "tests/harness/AutoPlayer.h"

#include <algorithm>
#include <set>

#include "engine/scene/Director.h"

namespace mirthvale {
namespace {

using Things = std::vector<Seen>;

constexpr Seconds kLongestReading = 2 * 60 * 60;

/// Buttons that close what is open or lead on, and need no thought.
const std::set<std::string> kWaysOn{"ok_btn.png",          "continue_on_btn.png", "retry_btn.png",
                                    "promotion_close.png", "popup_close.png",     "input_box.png",
                                    "webView_close.png"};

/// The pictures of the buttons that make up one choice.
const std::vector<std::vector<std::string>> kChoices{
    {"story_fenzhi.png"},
    {"music_btn_1.png"},
    {"music_btn_3.png"},
    {"quiz_box.png"},
    {"quiz_box_right.png", "quiz_box_error.png"},
    {"message_1.png", "message_2.png"},
};

/// What is in the window and not behind a picture that covers all of it.
Things inFront() {
  const Rect window = director().view().visibleArea();
  Things things;
  for (Seen& seen : look()) {
    const Rect part = window.intersection(seen.box);
    if (part.width > window.width - 1 && part.height > window.height - 1) things.clear();
    if (!part.isEmpty()) things.push_back(std::move(seen));
  }
  return things;
}

/// The topmost thing with this picture, or with a text that starts like this.
const Seen* find(const Things& things, std::string_view name) {
  const auto thing = std::find_if(things.rbegin(), things.rend(), [name](const Seen& seen) {
    return seen.picture == name || seen.text.starts_with(name);
  });
  return thing == things.rend() ? nullptr : &*thing;
}

std::optional<Vec2> placeOf(const Things& things, std::string_view name) {
  const Seen* thing = find(things, name);
  if (!thing) return std::nullopt;
  return thing->box.centre();
}

}  // namespace

std::optional<Vec2> AutoPlayer::decide() {
  if (Harness::scene() == "transition") return std::nullopt;
  const Things things = inFront();
  const Size window = director().windowSize();
  if (find(things, "Save file not found")) hasSave_ = false;
  if (find(things, "input_box.png")) hasSave_ = true;

  // A debug page closes by the button that opened it, which a tap in that corner brings back.
  if (find(things, "white.jpg") && !find(things, "Info")) {
    return window.at({0.12f, ++debugPageTaps_ % 2 == 0 ? 0.95f : 0.85f});
  }
  for (auto thing = things.rbegin(); thing != things.rend(); ++thing) {
    if (thing->kind != Seen::Kind::Button) continue;
    if (const auto place = pressButton(things, *thing)) return place;
  }
  if (find(things, "jindutiao.png")) return std::nullopt;
  // The letter's cursor, an unread conversation, or else the dialogue box.
  for (const char* invitation : {"|", "message_list_red_dot.png"}) {
    if (const auto place = placeOf(things, invitation)) return place;
  }
  return window.at({0.02f, 0.15f});
}

std::optional<Vec2> AutoPlayer::pressButton(const Things& things, const Seen& button) {
  if (kWaysOn.contains(button.picture)) return button.box.centre();
  if (button.picture == "no_btn.png") {
    const bool leadsIn = find(things, "Welcome back") || find(things, "Are you sure to start");
    return placeOf(things, leadsIn ? "yes_btn.png" : "no_btn.png");
  }
  if (button.picture == "home_new_game.png") {
    return placeOf(things, hasSave_ ? "home_resume.png" : "home_new_game.png");
  }
  for (const auto& pictures : kChoices) {
    if (std::ranges::count(pictures, button.picture) > 0) return chooseOption(things, pictures);
  }
  return std::nullopt;
}

Vec2 AutoPlayer::chooseOption(const Things& things, const std::vector<std::string>& pictures) {
  std::vector<Vec2> places;
  std::string wording;
  for (const Seen& thing : things) {
    if (std::ranges::count(pictures, thing.picture) > 0) places.push_back(thing.box.centre());
    if (places.empty() || thing.text.empty()) continue;
    // An option's text is drawn right after its button.
    if (thing.text == taste_.favourite) return places.back();
    wording += thing.text;
  }
  return places[(taste_.option + timesAsked_[wording]++) % places.size()];
}

void AutoPlayer::step() {
  if (const auto place = decide()) game_.tap(*place);
  game_.wait(kPause);
}

bool AutoPlayer::playToTheEnd(const std::function<void()>& afterStep) {
  timesAsked_.clear();
  const Seconds deadline = game_.time() + kLongestReading;
  for (const char* scene : {"ReadStory", "Home"}) {
    while (Harness::scene() != scene) {
      if (game_.time() > deadline) return false;
      step();
      afterStep();
    }
  }
  return true;
}

}  // namespace mirthvale
