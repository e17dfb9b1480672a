/*
 * Turns JSON files into checked skeletons and keeps them by name. Reading goes down from the
 * armature to its bones and then to each animation's tracks; bones come first because tracks fill
 * their gaps from the bones' rest poses. Absent or mistyped members quietly become defaults, while
 * faults that playing could not cope with throw. Loading catches these and warns, so a faulty file
 * adds nothing to the cache.
 */
#include "engine/gfx/ArmatureData.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <span>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"

namespace engine {
namespace {

using Json = rapidjson::Value;
using Bones = std::vector<ArmatureData::Bone>;

/// A loop must take time, or playing it would never get through a frame.
constexpr Seconds kShortestAnimation = 0.001;

void require(bool holds, const std::string& fault) {
  if (!holds) throw std::runtime_error(fault);
}

/// JSON's null when there is no such member.
const Json& member(const Json& object, const char* key) {
  // Static, so that the returned reference outlives the call.
  static const Json absent;
  return object.IsObject() && object.HasMember(key) ? object[key] : absent;
}

float number(const Json& object, const char* key, float fallback = 0) {
  const Json& value = member(object, key);
  return value.IsNumber() ? value.GetFloat() : fallback;
}

std::string text(const Json& object, const char* key) {
  const Json& value = member(object, key);
  return value.IsString() ? value.GetString() : "";
}

// The span looks into the document's own memory and must not outlive it.
std::span<const Json> list(const Json& object, const char* key) {
  const Json& value = member(object, key);
  return value.IsArray() ? std::span(value.Begin(), value.Size()) : std::span<const Json>();
}

// What is left out comes from the base: a key with only a rotation, for a bone at x 50, keeps x
// 50. Opacity is clamped because it is later scaled to a byte.
Pose readPose(const Json& json, const Pose& base) {
  return {.position = {number(json, "x", base.position.x), number(json, "y", base.position.y)},
          .rotation = number(json, "rotation", base.rotation),
          .scale = number(json, "scale", base.scale),
          .opacity = std::clamp(number(json, "opacity", base.opacity), 0.0f, 1.0f)};
}

// Only the bones read so far are searched, so a bone can be neither its own parent nor part of a
// circle. An empty name means that it stands on the armature.
std::optional<std::size_t> findParent(const std::string& name, const Bones& earlier) {
  if (name.empty()) return std::nullopt;
  const auto parent = std::ranges::find(earlier, name, &ArmatureData::Bone::name);
  require(parent != earlier.end(), concat("the bone ", name, " does not come before its child"));
  return parent - earlier.begin();
}

ArmatureData::Bone readBone(const Json& json, const Bones& earlier, const std::string& folder) {
  const std::string picture = text(json, "picture");
  return {.name = text(json, "name"),
          .parent = findParent(text(json, "parent"), earlier),
          .picture = picture.empty() ? "" : folder + picture,
          .pivot = {number(json, "pivotX", kCentre.x), number(json, "pivotY", kCentre.y)},
          .rest = readPose(json, {})};
}

ArmatureData::Track readTrack(const Json& tracks, const ArmatureData::Bone& bone) {
  ArmatureData::Track track;
  for (const Json& key : list(tracks, bone.name.c_str())) {
    track.push_back({number(key, "time"), readPose(key, bone.rest)});
  }
  // Finding the pose for a moment is a binary search by time, which needs this order. Equal times
  // pass.
  require(std::ranges::is_sorted(track, {}, &ArmatureData::KeyFrame::time),
          concat("the key frames of ", bone.name, " are out of order"));
  return track;
}

ArmatureData::Animation readAnimation(const Json& json, const Bones& bones) {
  ArmatureData::Animation animation{number(json, "duration"), member(json, "loop").IsTrue(), {}};
  // A missing duration reads as 0 and fails here too.
  require(animation.duration >= kShortestAnimation, "an animation has no duration");
  // A bone without key frames still gets an empty track, so that tracks and bones keep the same
  // index.
  for (const auto& bone : bones)
    animation.tracks.push_back(readTrack(member(json, "tracks"), bone));
  return animation;
}

ArmatureData readArmature(const Json& json, const std::string& folder) {
  ArmatureData data{{number(json, "width"), number(json, "height")}, {}, {}};
  for (const Json& bone : list(json, "bones")) {
    // The new bone is read before it is appended, so it sees only those ahead of it.
    data.bones.push_back(readBone(bone, data.bones, folder));
  }
  require(!data.bones.empty(), "it has no bones");
  for (const Json& animation : list(json, "animations")) {
    data.animations.push_back(readAnimation(animation, data.bones));
  }
  return data;
}

}  // namespace

void ArmatureCache::load(const std::string& path) {
  if (loadedPaths_.contains(path)) return;
  rapidjson::Document json;
  // The iterative parser does not recurse, so deep nesting cannot exhaust the stack. A file that
  // cannot be read becomes empty text, which is a parse error.
  json.Parse<rapidjson::kParseIterativeFlag>(files().read(path).value_or("").c_str());
  try {
    require(!json.HasParseError(), "it is missing or is not JSON");
    // "ui/clock.json" gives "ui/". Without a slash, npos + 1 wraps to 0 and the folder is empty.
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    // The right side is evaluated first, so a throw leaves no null entry behind. A name that comes
    // again replaces the old data, which armatures already built go on sharing.
    armatures_[text(json, "name")] = std::make_shared<ArmatureData>(readArmature(json, folder));
    // Noted only after success, so a faulty file is read again at the next call.
    loadedPaths_.insert(path);
  } catch (const std::runtime_error& fault) {
    warn("cannot load the armature ", path, ": ", fault.what());
  }
}

std::shared_ptr<const ArmatureData> ArmatureCache::find(const std::string& name) const {
  const auto known = armatures_.find(name);
  return known == armatures_.end() ? nullptr : known->second;
}

}  // namespace engine
