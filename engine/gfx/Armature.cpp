/*
 * Builds a tree of nodes from cached armature data and moves it by writing poses into it. Each
 * bone becomes a joint that carries a picture, and joints hang from their parents' joints, so a
 * child follows its parent. Playing runs an action whose progress is turned into a time, at which
 * every limb takes its rest pose or one blended from its track. Limbs, bones and an animation's
 * tracks share one index.
 */
#include "engine/gfx/Armature.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/io/Log.h"

namespace engine {
namespace {

Pose blend(const Pose& from, const Pose& to, float share) {
  return {.position = from.position + (to.position - from.position) * share,
          .rotation = std::lerp(from.rotation, to.rotation, share),
          .scale = std::lerp(from.scale, to.scale, share),
          .opacity = std::lerp(from.opacity, to.opacity, share)};
}

// The track must have a key frame and be sorted by time. Before the first key and after the last,
// that key's pose holds. Between keys at 0 and 60, time 15 gives a share of 0.25, so a turn from 0
// to 360 stands at 90. Keys at equal times never divide by zero, as the next key is strictly later
// than the time asked for.
Pose poseAt(const ArmatureData::Track& track, Seconds time) {
  const auto next = std::ranges::upper_bound(track, time, {}, &ArmatureData::KeyFrame::time);
  if (next == track.begin()) return next->pose;
  const auto last = std::prev(next);
  if (next == track.end()) return last->pose;
  return blend(last->pose, next->pose,
               static_cast<float>((time - last->time) / (next->time - last->time)));
}

}  // namespace

Armature::Armature(const std::string& name) : data_(armatures().find(name)) {
  setAnchor(kCentre);
  if (!data_) {
    warn("no armature is called ", name);
    return;
  }
  setSize(data_->size);
  for (const ArmatureData::Bone& bone : data_->bones) {
    // A parent comes earlier in the list, so its limb exists by now.
    Node* parent = bone.parent ? limbs_[*bone.parent].joint : this;
    Node* joint = parent->addChild(make<Node>());
    Sprite* picture = joint->addChild(make<Sprite>(bone.picture));
    picture->setAnchor(bone.pivot);
    limbs_.push_back({joint, picture});
    limbs_.back().take(bone.rest);
  }
}

void Armature::play(std::size_t index) {
  if (!data_ || index >= data_->animations.size()) return warn("no animation number ", index);
  const ArmatureData::Animation& animation = data_->animations[index];
  // The captured reference stays valid because the armature shares ownership of its data.
  const auto show = [this, &animation](float progress) {
    showMoment(animation, progress * animation.duration);
  };
  stopActions();
  // Shows the first pose at once rather than at the action's first step.
  show(0);
  run({animate(animation.duration, show)}, animation.loops ? kForever : 1);
}

void Armature::showMoment(const ArmatureData::Animation& animation, Seconds time) {
  for (std::size_t bone = 0; bone < limbs_.size(); ++bone) {
    const ArmatureData::Track& track = animation.tracks[bone];
    limbs_[bone].take(track.empty() ? data_->bones[bone].rest : poseAt(track, time));
  }
}

void Armature::Limb::take(const Pose& pose) const {
  joint->setPosition(pose.position);
  joint->setRotation(pose.rotation);
  joint->setScale(pose.scale);
  picture->setOpacity(static_cast<std::uint8_t>(std::lround(255 * pose.opacity)));
}

}  // namespace engine
