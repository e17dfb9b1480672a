#pragma once

#include <memory>
#include <string>

#include "engine/Geometry.h"
#include "engine/net/Http.h"

namespace engine {

class ArmatureCache;
class Audio;
class Director;
class Files;
class FontCache;
class Host;
class HttpClient;
class Observer;
class Services;
class Store;
class TextureCache;

enum class Platform { Desktop, Android, IPhone, IPad };

/// What the engine is told about the device it runs on.
struct Device {
  Size screenPixels;
  std::string language = "en";
  std::string packageFolder;
  std::string writableFolder;
  bool hasSound = false;
  Platform platform = Platform::Desktop;
  HttpSettings network{};
};

/// Owns the engine's subsystems. One exists at a time, and the functions below reach its parts.
class Engine {
 public:
  /// The host, the services and the observer must outlive the engine.
  Engine(Device device, Host& host, Services& services, Observer& observer);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  struct Subsystems;

 private:
  std::unique_ptr<Subsystems> subsystems_;
};

[[nodiscard]] const Device& device();
[[nodiscard]] ArmatureCache& armatures();
[[nodiscard]] Audio& audio();
[[nodiscard]] Director& director();
[[nodiscard]] Files& files();
[[nodiscard]] FontCache& fonts();
[[nodiscard]] Host& host();
[[nodiscard]] HttpClient& http();
[[nodiscard]] Services& services();
[[nodiscard]] Store& store();
[[nodiscard]] TextureCache& textures();

/// One turn of the main loop: the network's answers, unless frames are stopped, then the scenes.
void advanceFrame(Seconds elapsed);

}  // namespace engine
