#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {

class TableView;

/// A row of a table view. Its coordinates start at the row's lower left corner.
class TableViewCell : public Node {
 public:
  /// The row that it shows, counted from the top.
  [[nodiscard]] std::size_t index() const { return index_; }

 private:
  friend class TableView;
  std::size_t index_ = 0;
};

class TableViewDataSource {
 public:
  virtual ~TableViewDataSource() = default;

  [[nodiscard]] virtual std::size_t numberOfCellsInTableView(TableView* table) = 0;
  [[nodiscard]] virtual Size tableCellSizeForIndex(TableView* table, std::size_t index) = 0;
  /// The table's `dequeueCell`, or a new cell when it has none, filled for this row.
  [[nodiscard]] virtual TableViewCell* tableCellAtIndex(TableView* table, std::size_t index) = 0;
};

class TableViewDelegate {
 public:
  virtual ~TableViewDelegate() = default;

  virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
  virtual void scrollViewDidScroll(ScrollView* /*view*/) {}
  /// No view zooms.
  virtual void scrollViewDidZoom(ScrollView* /*view*/) {}
};

/// A scrolling list, filled from the top, that has cells only for the rows in view.
class TableView : public ScrollView {
 public:
  /// Empty until `reloadData`. The source and the delegate must last as long as it is on stage.
  TableView(Size viewSize, TableViewDataSource& source, TableViewDelegate& delegate)
      : ScrollView(viewSize), source_(source), delegate_(delegate) {}

  /// Asks for the rows anew, and shows the first.
  void reloadData();
  /// A cell that has left the view, as it was last filled; null when there is none.
  [[nodiscard]] TableViewCell* dequeueCell();
  /// By row.
  [[nodiscard]] const std::map<std::size_t, TableViewCell*>& cellsInView() const { return inView_; }

 private:
  void scrolled() override;
  void tapped(Vec2 point) override;

  /// The row at this height in the container; the number of rows below the last.
  [[nodiscard]] std::size_t rowAt(float y) const;
  void keepOnlyRows(std::size_t first, std::size_t end);
  void showRow(std::size_t row);

  TableViewDataSource& source_;
  TableViewDelegate& delegate_;
  /// How far below the container's top each row ends.
  std::vector<float> rowEnds_;
  std::map<std::size_t, TableViewCell*> inView_;
  /// They stay in the container, hidden.
  std::vector<TableViewCell*> spare_;
};

}  // namespace engine
