/*
 * Builds the grid of six entry fields and an area label and keeps them in step with the shared
 * current triangle. One table of cells drives both the creation of the fields and their later
 * layout, so a field lands in the same place either way. Each field gets its measure at creation
 * and rereads it on updateText, while the area is looked up in the current triangle at every
 * update.
 */
#include "Classes/matrices/solvers/TriangleDataView.h"

#include <cmath>

#include "Classes/matrices/solvers/SingletonTriangle.h"
#include "Classes/matrices/solvers/TriangleDatumView.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UILabel.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"

NS_REGISTER_CLASS(TriangleDataView);

namespace {
// Where each datum's field stands: column 0 the sides, column 1 the angles.
struct Cell {
  const char* key;
  int column;
  int row;
};
// The keys must be datum keys that Triangle::measureForKey knows, since any other gives a field
// without a measure. Row 3 is left free in both columns; the area label uses it in column 0.
constexpr Cell kCells[] = {{"a", 0, 0}, {"b", 0, 1}, {"c", 0, 2}, {"angleA", 1, 0}, {"angleB", 1, 1}, {"angleC", 1, 2}};
}  // namespace

Ref<TriangleDataView> TriangleDataView::initWithFrameDelegate(CGRect frame, const Weak<UITextFieldDelegate>& delegate) {
  super::initWithFrame(frame);
  setBackgroundColor(UIColor::clearColor());
  auto triangle = SingletonTriangle::s()->currentTriangle();
  for (const auto& cell : kCells) {
    auto view = alloc<TriangleDatumView>()->initWithFrameDelegateKey(datumViewFrameForColumnRow(cell.column, cell.row),
                                                                     delegate, cell.key);
    view->setDatum(triangle->measureForKey(cell.key));
    view->setIsAngle(cell.column == 1);
    addSubview(view);
    datumViewDictionary_[cell.key] = view;
  }
  const bool pad = UIDevice_QVAdditions::qvIsPad();
  areaLabel_ = alloc<UILabel>()->initWithFrame(areaLabelFrame());
  areaLabel_->setBackgroundColor(UIColor::clearColor());
  areaLabel_->setLineBreakMode(NSLineBreakByClipping);
  areaLabel_->setFont(UIFont::systemFontOfSize(pad ? 28 : 14));
  addSubview(areaLabel_);
  return self<TriangleDataView>();
}

// Four equal rows and two columns, with the widths rounded down to whole points. A view 320 wide
// and 104 high gives columns 110 wide at x = 50 and x = 160, and rows 26 high.
CGRect TriangleDataView::datumViewFrameForColumnRow(int column, int row) const {
  const CGFloat g = bounds().size.width;
  const CGFloat h = bounds().size.height;
  const CGFloat width = std::floor(0.34375 * g);
  return CGRectMake(std::floor(0.15625 * g) + column * width, row * h / 4, width, h / 4);
}

CGRect TriangleDataView::areaLabelFrame() const {
  return CGRectOffset(datumViewFrameForColumnRow(0, 3), UIDevice_QVAdditions::qvIsPad() ? 6 : 4, 0);
}

void TriangleDataView::layoutSubviews() {
  UIView::layoutSubviews();
  // The lookup with [] relies on the initializer having stored a view for each key of the table; a
  // missing key would insert a null view.
  for (const auto& cell : kCells)
    datumViewDictionary_[cell.key]->setFrame(datumViewFrameForColumnRow(cell.column, cell.row));
  if (areaLabel_) areaLabel_->setFrame(areaLabelFrame());
}

Ref<TriangleDatumView> TriangleDataView::datumViewForKey(const std::string& key) const {
  auto found = datumViewDictionary_.find(key);
  return found == datumViewDictionary_.end() ? nullptr : found->second;
}

void TriangleDataView::updateText() {
  for (const auto& [key, view] : datumViewDictionary_) view->update();
  updateAreaLabel();
}

void TriangleDataView::updateAreaLabel() {
  auto area = SingletonTriangle::s()->currentTriangle()->area();
  if (area->isKnown()) {
    areaLabel_->setText("area=" + area->stringValue());
    areaLabel_->setTextColor(UIColor::redColor());
  } else {
    areaLabel_->setText("");
  }
}

void TriangleDataView::respondersResign() {
  for (const auto& [key, view] : datumViewDictionary_) view->resign();
}
