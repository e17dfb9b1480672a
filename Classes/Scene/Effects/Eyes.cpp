/*
 * Moves two lid pictures in mirrored steps to imitate eyes closing or opening. Both effects run
 * through play, which places the lids, queues their moves, and schedules the return to the reader
 * and the layer's own removal.
 */
#include "Classes/Scene/Effects/Eyes.h"

#include <array>

namespace mirthvale {
namespace {

struct Lid {
  const char* picture;
  Fraction edge;
  /// The way that it moves to open: 1 is up.
  float outwards;
};

constexpr std::array<Lid, 2> kLids{{{"1.png", kTopCentre, 1}, {"2.png", {0.5f, 0.03f}, -1}}};
constexpr ByLayout<float> kLidScale{.phone = 1, .tablet = 2.2f};
constexpr ByLayout<float> kTravelFactor{.phone = 1, .tablet = 2};
constexpr Seconds kDuration = 3;

constexpr ByLayout<float> kOpenInset{.phone = 150, .tablet = -50};
constexpr ByLayout<float> kShutInset{.phone = 400, .tablet = 450};
// On a phone this takes a lid from 150 to 450 inside its edge.
constexpr std::array kFallShut{-300.0f};
// On a phone the inset runs 400, 250, 320, 220: open, half shut again, open wider.
constexpr std::array kBlinkOpen{150.0f, -70.0f, 100.0f};

}  // namespace

void Eyelids::play(float inset, std::span<const float> partings, Seconds handBackTime) {
  // `partings` must not be empty, since its size divides the three seconds: a single move takes 3,
  // three moves take 1 each.
  const Seconds eachMove = kDuration / static_cast<Seconds>(partings.size());
  for (const auto& [picture, edge, outwards] : kLids) {
    Sprite* lid = addPicture(this, picture, edge, 2);
    lid->setScale(kLidScale);
    lid->setPosition(lid->position() - Vec2{0, outwards * inset});

    Action moves;
    for (const float parting : partings) {
      moves.push_back(moveBy(eachMove, {0, outwards * parting * kTravelFactor}));
    }
    lid->run(std::move(moves));
  }
  scheduleOnce("delayTime", handBackTime, delayTime);
  scheduleOnce("moveFinish", kDuration, [this] { moveFinish(); });
}

bool CloseEyes::init() {
  play(kOpenInset, kFallShut, 2.5);
  return true;
}

bool OpenEyes::init() {
  play(kShutInset, kBlinkOpen, kDuration);
  return true;
}

}  // namespace mirthvale
