#pragma once

#include <string>

#include "Classes/Namespace.h"
#include "Classes/Record.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/TableView.h"

namespace mirthvale {

/// Holds the list and the icons that are shown until the service has answered.
inline constexpr const char* kPackagedStories = "qeb/res/MoreStory/Android/";

/// A row of the more-stories list: icon, name and badge. It is named after its icon's file.
class CustomTableViewCell : public TableViewCell {
 public:
  explicit CustomTableViewCell(Size rowSize);

  void showStory(const Record& entry);
  /// The fallback icon when the cached file is no picture.
  void showCachedIcon(const std::string& fileName);

 private:
  void showPackagedIcon(const std::string& fileName);
  /// The empty path is the fallback icon.
  void showIcon(const std::string& fileName, const std::string& path);

  Sprite* icon;
  Label* nameLabel;
};

}  // namespace mirthvale
