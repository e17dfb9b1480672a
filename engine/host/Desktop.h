#pragma once

#include <string>

/// What the desktop offers to any program. None of it goes through a shell.
namespace engine::desktop {

/// The two-letter code of the user's first language; "en" when the locale names none.
[[nodiscard]] std::string preferredLanguage();
/// The folder of the running program, ending with "/".
[[nodiscard]] std::string programFolder();

/// Returns when the user has closed the box.
void showMessageBox(const std::string& title, const std::string& message);
/// Hands `address` to the program that the user has chosen for its scheme.
void openAddress(const std::string& address);

}  // namespace engine::desktop
