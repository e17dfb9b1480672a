#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// A static method of the program that hosts the game, named as the Java VM names it.
struct HostMethod {
  std::string className;
  std::string name;
  std::string signature;

  friend bool operator==(const HostMethod&, const HostMethod&) = default;
};

/// What a host method returns: nothing, a number or a text.
using HostValue = std::variant<std::monostate, int, std::string>;
using HostArguments = std::vector<std::string>;

/// The bridge to the host. A method is looked up at every call, and it is normal for one to be
/// absent.
class Host {
 public:
  virtual ~Host() = default;

  /// None when the host has no such method.
  virtual std::optional<HostValue> call(const HostMethod& method,
                                        const HostArguments& arguments) = 0;

  /// The method's answer; none when it is absent or returns something else than a `T`.
  template <class T>
  [[nodiscard]] std::optional<T> ask(const HostMethod& method,
                                     const HostArguments& arguments = {}) {
    const auto answer = call(method, arguments);
    if (!answer || !std::holds_alternative<T>(*answer)) return std::nullopt;
    return std::get<T>(*answer);
  }
};

}  // namespace engine
