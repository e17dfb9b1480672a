/*
 * Fills a row of the library list with a story's name and icon. The constructor builds the fixed
 * parts with an empty name and icon, and showStory fills them from an entry. The icon comes from
 * the cache if it is there, else from the packaged stories, and else a fallback picture is used.
 * Each of these ways ends in showIcon, so a row that is filled again keeps nothing of its former
 * story.
 */
#include "Classes/Scene/Library/CustomTableViewCell.h"

#include "Classes/NetworkTool/StoryCache.h"
#include "Classes/NetworkTool/StoryList.h"
#include "Classes/Scene/Common/TwoLineCut.h"
#include "Classes/Scene/Common/Widgets.h"
#include "engine/gfx/Texture.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"

namespace mirthvale {
namespace {

constexpr const char* kFallbackIcon = "11.png";
constexpr int kIconTag = 111;
constexpr int kNameTag = 222;
constexpr float kIconMargin = 30;
constexpr ByLayout<float> kIconScale{.phone = 0.7f, .tablet = 1};
constexpr TextStyle kNameStyle{.size = {.phone = 32, .tablet = 50}};

}  // namespace

CustomTableViewCell::CustomTableViewCell(Size rowSize) {
  setSize(rowSize);
  addPicture(this, "library_line.png", kBottomCentre)->setAnchor(kBottomCentre);

  icon = addChild(make<Sprite>());
  icon->setTag(kIconTag);
  icon->setAnchor(kLeftCentre);
  icon->setPosition({kIconMargin, height() / 2});
  icon->setScale(kIconScale);

  nameLabel = addText(this, "", kNameStyle, {0.28f, 0.455f}, 12);
  nameLabel->setTag(kNameTag);
  nameLabel->setAnchor(kLeftCentre);
  nameLabel->setAlign(Align::Left, VerticalAlign::Centre);
  // The name gets a fixed box, 0.42 of the row's width, which the text has to fit.
  nameLabel->setDimensions({0.42f * width(), 0.8f * height()});

  addPicture(this, "library_get.png", {0.81f, 0.5f}, 13);
}

void CustomTableViewCell::showStory(const Record& entry) {
  nameLabel->setText(entry["name"]);
  // Works on the text just set, so it has to be repeated for every new name.
  cutToTwoLines(nameLabel);

  const auto fileName = iconFileName(entry["icon"]);
  // Without a file name, the empty path selects the fallback and the names of row and icon are
  // emptied.
  if (!fileName) return showIcon("", "");
  isCached(*fileName) ? showCachedIcon(*fileName) : showPackagedIcon(packagedIconName(*fileName));
}

void CustomTableViewCell::showCachedIcon(const std::string& fileName) {
  const std::string path = cachePath(fileName);
  // A cached file may be damaged or incomplete. Null then leads to the fallback picture instead of
  // a broken icon.
  const bool isPicture = textures().loadUntrusted(path) != nullptr;
  if (!isPicture) warn(path, " is not a whole PNG or JPEG picture");
  showIcon(fileName, isPicture ? path : "");
}

void CustomTableViewCell::showPackagedIcon(const std::string& fileName) {
  const std::string path = kPackagedStories + fileName;
  // Checked first, so that a story without a packaged icon gets the fallback.
  const bool isPackaged = files().isReadable(path);
  if (isPackaged) log("使用本地图片");
  showIcon(fileName, isPackaged ? path : "");
}

void CustomTableViewCell::showIcon(const std::string& fileName, const std::string& path) {
  // Row and icon take the file name even when the fallback is shown, so the name does not tell
  // which picture is visible.
  setName(fileName);
  icon->setName(fileName);
  icon->setPicture(path.empty() ? interfacePicture(kFallbackIcon) : path);
}

}  // namespace mirthvale
