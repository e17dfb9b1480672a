#pragma once

#include "Classes/NetworkTool/IconChain.h"
#include "Classes/Scene/Common/PopupLayer.h"
#include "engine/ui/TableView.h"

namespace mirthvale {

/// The list of our other stories, whose missing icons arrive while it is open. Closing it lowers
/// every flag that an opener may wait on; with `endMoreGame` set, it ends the story.
class LibraryLayer : public PopupLayer,
                     public Creatable<LibraryLayer>,
                     public IconChain,
                     public TableViewDataSource,
                     public TableViewDelegate {
 public:
  LibraryLayer() : IconChain({.endsAtCachedIcon = false, .wrongCodeLog = "返回代码错误1"}) {}

  bool init() override;

  /// The downloaded list if there is one, sound or not, and otherwise the package's.
  [[nodiscard]] std::string FielManagementPathOfJson() const;
  bool getData() { return readList(FielManagementPathOfJson()); }

  std::size_t numberOfCellsInTableView(TableView* table) override;
  Size tableCellSizeForIndex(TableView* table, std::size_t index) override;
  TableViewCell* tableCellAtIndex(TableView* table, std::size_t index) override;
  void tableCellTouched(TableView* table, TableViewCell* cell) override;

 private:
  void buildPanel();
  void iconArrived(const std::string& fileName) override;
  void closePupopLayer(Button* button);
  void closePupopLayer11();

  bool useCachedList = false;
  /// The reader opened the list for a row, and waits for it.
  bool isFeature = false;
  Size popupSize;
  TableView* tableView = nullptr;
};

}  // namespace mirthvale
