/*
 * Shows the list of other stories in a popup panel and, on closing, lets its opener go on. The
 * list is read first, because the panel and the table's row count depend on it; the table then
 * asks this layer for rows as it needs them. Icons that arrive later are matched to the rows in
 * view by the cell's name. Closing takes two steps, 0.4 s apart, and the second chooses the way
 * out from the flags.
 */
#include "Classes/Scene/Library/LibraryLayer.h"

#include "Classes/NetworkTool/StoryCache.h"
#include "Classes/NetworkTool/StoryList.h"
#include "Classes/Scene/Ending/EndReset.h"
#include "Classes/Scene/Ending/InterfaceAndroidForRateUs.h"
#include "Classes/Scene/Library/CustomTableViewCell.h"

namespace mirthvale {
namespace {

constexpr ByLayout<float> kBackdropScale{.phone = 1, .tablet = 2.2f};
constexpr TextStyle kEmptyListStyle{.size = {32}, .widthShare = 0.8f};
// As shares of the panel's height.
constexpr float kTableHeight = 0.84f;
// For a panel 1000 high the table takes 840 and a row 200, so four whole rows show and a fifth of
// the next: 840 / 200 = 4.2.
constexpr float kRowHeight = 0.2f;

}  // namespace

bool LibraryLayer::init() {
  // Must be set before `getData`, which picks the path by it.
  useCachedList = isCached(kStoryListName);
  getData();
  isFeature = flags().getFeatureStatus();
  globals().isOpenPop = true;
  globals().openMenuPop = true;
  flags().setSubTouchSign(true);

  startIconChain();
  buildPanel();
  pop(panel);
  tableView->reloadData();
  return true;
}

std::string LibraryLayer::FielManagementPathOfJson() const {
  return useCachedList ? cachePath(kStoryListName) : concat(kPackagedStories, kStoryListName);
}

void LibraryLayer::buildPanel() {
  addPanel("library_popup.png", kCentre);
  backdrop->setScale(kBackdropScale);
  popupSize = panel->size();
  // The buttons behind the panel report every press, even one that they then refuse.
  panel->listen({.touchBegan = std::bind_front(&Node::covers, panel), .swallows = true});

  addTitle("More Games", 0.95f, {0.5f, 0.93f});
  mirthvale::addButton(addMenu(panel, 25), "popup_close.png", {0.925f, 0.95f},
                       std::bind_front(&LibraryLayer::closePupopLayer, this));
  const Size viewSize{popupSize.width, kTableHeight * popupSize.height};
  tableView = addAt(panel, make<TableView>(viewSize, *this, *this), {0, 0.03f}, 21);
  if (moreStoryApps.empty()) addText(panel, "Nor more library", kEmptyListStyle, kCentre, 22);
}

std::size_t LibraryLayer::numberOfCellsInTableView(TableView* /*table*/) {
  return moreStoryApps.size();
}

Size LibraryLayer::tableCellSizeForIndex(TableView* /*table*/, std::size_t /*index*/) {
  return {popupSize.width, kRowHeight * popupSize.height};
}

TableViewCell* LibraryLayer::tableCellAtIndex(TableView* table, std::size_t index) {
  // A reused cell still carries its former row, so `showStory` runs for new and reused cells
  // alike. The cast holds because this table is given no other type of cell.
  auto* cell = static_cast<CustomTableViewCell*>(table->dequeueCell());
  if (!cell) cell = make<CustomTableViewCell>(tableCellSizeForIndex(table, index));
  cell->showStory(moreStoryApps.at(index));
  return cell;
}

void LibraryLayer::tableCellTouched(TableView* /*table*/, TableViewCell* cell) {
  log("cell touched at index: ", cell->index());
  const std::string& url = moreStoryApps.at(cell->index())["url"];
  if (!url.empty()) InterfaceAndroidForRateUs::GetInstance()->openURl(url);
}

void LibraryLayer::iconArrived(const std::string& fileName) {
  // The loop goes on after a match, since two rows may name the same icon file.
  for (const auto& [row, cell] : tableView->cellsInView()) {
    if (cell->name() == fileName) static_cast<CustomTableViewCell*>(cell)->showCachedIcon(fileName);
  }
}

void LibraryLayer::closePupopLayer(Button* button) {
  pop(button);
  playClick();
  stopIconChain();
  scheduleOnce("close", 0.4, [this] { closePupopLayer11(); });
}

void LibraryLayer::closePupopLayer11() {
  globals().isOpenPop = false;
  globals().openMenuPop = false;
  if (globals().endMoreGame) {
    platform().popup_more_game_list_close();
    return endReset();
  }
  // Reading the flag also clears it, so one visit from the loading scene is reported once.
  if (std::exchange(globals().isChapterMoreGame, false)) {
    platform().chapter_more_game_list_close(chapterLabel(stringToInt(progress().getChapter())));
  }
  // `Loadding::gotoReadStory` polls this flag and changes the scene once it is down.
  globals().moreGame = false;
  flags().setSubTouchSign(false);
  // Otherwise the flag, if it is up by now, belongs to a choice or a scene under the list.
  isFeature ? handBackToReader() : removeFromParent();
}

}  // namespace mirthvale
