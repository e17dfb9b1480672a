/*
 * Shows a long list with few cells by moving them between the rows in view and a store of spares.
 * Each scroll works out the rows in view, hides the cells of the others, and only then asks the
 * source for new rows, so that it can reuse what was just freed.
 */
#include "engine/ui/TableView.h"

#include <algorithm>

namespace engine {

void TableView::reloadData() {
  // Frees the cells first, as they were placed by the old row ends.
  keepOnlyRows(0, 0);
  rowEnds_.resize(source_.numberOfCellsInTableView(this));
  float depth = 0;
  for (std::size_t row = 0; row < rowEnds_.size(); ++row) {
    depth += source_.tableCellSizeForIndex(this, row).height;
    rowEnds_[row] = depth;
  }
  container()->setSize({width(), depth});
  // This also calls scrolled, which fills the view.
  scrollToTop();
}

TableViewCell* TableView::dequeueCell() {
  if (spare_.empty()) return nullptr;
  TableViewCell* cell = spare_.back();
  spare_.pop_back();
  return cell;
}

void TableView::scrolled() {
  // With rows ending at 100, 200 and 300, a view of 150 at the top has offset -150: its edges lie
  // at depths 0 and 150, which gives rows 0 and 1.
  const std::size_t first = rowAt(height() - offset());
  const std::size_t end = std::min(rowAt(-offset()) + 1, rowEnds_.size());
  keepOnlyRows(first, end);
  for (std::size_t row = first; row < end; ++row) {
    if (!inView_.contains(row)) showRow(row);
  }
  delegate_.scrollViewDidScroll(this);
}

void TableView::tapped(Vec2 point) {
  // Below the last row the number found is in no entry, so the tap is ignored.
  const auto touched = inView_.find(rowAt(point.y));
  if (touched != inView_.end()) delegate_.tableCellTouched(this, touched->second);
}

std::size_t TableView::rowAt(float y) const {
  // Needs row ends in rising order. A depth equal to a row's end belongs to the next row.
  return std::ranges::upper_bound(rowEnds_, container()->height() - y) - rowEnds_.begin();
}

void TableView::keepOnlyRows(std::size_t first, std::size_t end) {
  std::erase_if(inView_, [&](const auto& entry) {
    const auto [row, cell] = entry;
    if (row >= first && row < end) return false;
    cell->setVisible(false);
    spare_.push_back(cell);
    return true;
  });
}

void TableView::showRow(std::size_t row) {
  TableViewCell* cell = source_.tableCellAtIndex(this, row);
  // A reused cell is still in the container.
  if (!cell->parent()) container()->addChild(cell);
  cell->index_ = row;
  cell->setPosition({0, container()->height() - rowEnds_[row]});
  cell->setVisible(true);
  inView_[row] = cell;
}

}  // namespace engine
