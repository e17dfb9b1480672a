#pragma once

#include "engine/gfx/ArmatureData.h"
#include "engine/gfx/Sprite.h"

namespace engine {

/// A skeleton of pictures, at rest until it plays. It is anchored at its centre.
class Armature : public Node {
 public:
  /// Empty, and reported, when the armature cache does not know `name`.
  explicit Armature(const std::string& name);

  /// Plays the animation as its data says, in place of the node's other actions. Poses blend
  /// evenly from one key frame to the next.
  void play(std::size_t index);

 private:
  struct Limb {
    Node* joint;
    Sprite* picture;

    void take(const Pose& pose) const;
  };

  void showMoment(const ArmatureData::Animation& animation, Seconds time);

  std::shared_ptr<const ArmatureData> data_;
  /// One for each bone.
  std::vector<Limb> limbs_;
};

}  // namespace engine
