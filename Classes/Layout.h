#pragma once

#include "Classes/Namespace.h"

namespace mirthvale {

inline constexpr const char* kPhoneFolder = "ui/";
inline constexpr const char* kTabletFolder = "ui_pad/";

/// Whether the launch picked the tablet's interface folder.
[[nodiscard]] bool isTabletLayout();

/// A value for each of the two layouts; it converts to that of the layout in use.
template <class T>
struct ByLayout {
  T phone;
  T tablet = phone;

  [[nodiscard]] T value() const { return isTabletLayout() ? tablet : phone; }
  operator T() const { return value(); }  // NOLINT(google-explicit-constructor)
};

}  // namespace mirthvale
