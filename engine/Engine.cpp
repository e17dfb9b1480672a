/*
 * Builds the engine's subsystems as one object and lets the rest of the program reach them through
 * global functions. The constructor publishes the object in one pointer and the destructor
 * withdraws it, so those functions work only in between. advanceFrame() is the step that drives
 * network answers and scenes.
 */
#include "engine/Engine.h"

#include <cassert>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/gfx/ArmatureData.h"
#include "engine/gfx/Font.h"
#include "engine/gfx/Texture.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Store.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"

namespace engine {

/// In the order of their needs: each may use those above it.
struct Engine::Subsystems {
  // Members are destroyed from the last to the first, so the director goes while the caches, the
  // store and the log route still exist.
  Device device;
  Host& host;
  Services& services;
  Observer& observer;

  LogRoute logRoute{observer};
  Files files{device.packageFolder, device.writableFolder};
  Store store{files.writableFolder() + "store.sqlite"};
  Audio audio{device.hasSound, observer};
  TextureCache textures{};
  FontCache fonts{};
  ArmatureCache armatures{};
  HttpClient http{device.network};
  Director director{device.screenPixels};
};

namespace {
// Null whenever no engine exists. The functions below follow it without a check.
Engine::Subsystems* current = nullptr;
}  // namespace

Engine::Engine(Device device, Host& host, Services& services, Observer& observer)
    : subsystems_(new Subsystems{std::move(device), host, services, observer}) {
  assert(current == nullptr);
  // Set only once each subsystem is built, so their constructors cannot use the global functions
  // and get what they need as arguments.
  current = subsystems_.get();
}

Engine::~Engine() {
  // The pointer is cleared afterwards, so that a subsystem's destructor can still reach those
  // declared above it.
  subsystems_.reset();
  current = nullptr;
}

const Device& device() { return current->device; }
ArmatureCache& armatures() { return current->armatures; }
Audio& audio() { return current->audio; }
Director& director() { return current->director; }
Files& files() { return current->files; }
FontCache& fonts() { return current->fonts; }
Host& host() { return current->host; }
HttpClient& http() { return current->http; }
Services& services() { return current->services; }
Store& store() { return current->store; }
TextureCache& textures() { return current->textures; }

void advanceFrame(Seconds elapsed) {
  // Answers come before the scenes advance, so the same frame can show their effect. While frames
  // are stopped they are not delivered here, but the director is still told of the time.
  if (!director().areFramesStopped()) http().deliverAnswers();
  director().advance(elapsed);
}

}  // namespace engine
