#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

/// How a bone stands on its parent's joint.
struct Pose {
  Vec2 position;
  /// In degrees, clockwise.
  float rotation = 0;
  float scale = 1;
  /// From 0 to 1, and of the bone's own picture only.
  float opacity = 1;
};

/// A skeleton with its animations.
struct ArmatureData {
  struct Bone {
    std::string name;
    /// The index of an earlier bone; none for a bone that stands on the armature itself.
    std::optional<std::size_t> parent;
    /// Empty for a bare joint.
    std::string picture;
    /// The point of the picture that lies on the joint.
    Fraction pivot;
    Pose rest;
  };

  struct KeyFrame {
    Seconds time = 0;
    Pose pose;
  };
  /// One bone's key frames, by rising time. Without any, the bone rests.
  using Track = std::vector<KeyFrame>;

  struct Animation {
    Seconds duration = 0;
    bool loops = false;
    /// One for each bone.
    std::vector<Track> tracks;
  };

  Size size;
  std::vector<Bone> bones;
  std::vector<Animation> animations;
};

/// The armatures loaded so far, by name. A file is JSON and holds one:
///
///     {"name": "clock", "width": 100, "height": 100,
///      "bones": [{"name": "dial", "picture": "dial.png", "x": 50, "y": 50},
///                {"name": "hand", "parent": "dial", "picture": "hand.png", "pivotY": 0}],
///      "animations": [{"duration": 60, "loop": true,
///                      "tracks": {"hand": [{"time": 0}, {"time": 60, "rotation": 360}]}}]}
///
/// Pictures lie beside the file. Bones and key frames may have "x", "y", "rotation", "scale" and
/// "opacity"; what a key frame leaves out is as in the bone.
class ArmatureCache {
 public:
  /// Reads the file unless it has been loaded before. One that is faulty is reported.
  void load(const std::string& path);
  /// Null when no file has brought this name.
  [[nodiscard]] std::shared_ptr<const ArmatureData> find(const std::string& name) const;

 private:
  std::set<std::string> loadedPaths_;
  std::map<std::string, std::shared_ptr<const ArmatureData>> armatures_;
};

}  // namespace engine
