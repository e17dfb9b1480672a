#pragma once

#include <jni.h>

#include "engine/host/Host.h"

namespace engine {

/// The bridge to a host that is written in Java. It calls static methods that take only strings
/// and return nothing, an int or a string; a null string comes back as nothing.
///
/// A method that throws counts as absent. No call leaves an exception pending or a reference
/// behind.
class JniHost final : public Host {
 public:
  /// The main loop must run on a thread of `machine`.
  explicit JniHost(JavaVM& machine) : machine_(machine) {}

  std::optional<HostValue> call(const HostMethod& method, const HostArguments& arguments) override;

 private:
  JavaVM& machine_;
};

}  // namespace engine
