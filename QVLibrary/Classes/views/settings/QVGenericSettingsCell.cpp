/*
 * Turns the cell's height and accessory into the numbers the shared subview layout call needs, and
 * passes value changes on to the table's delegate and to a block. Each layout pass runs the
 * superclass first, then asks the subclass for its subviews, chooses one margin string and two
 * centre heights, and hands them over with the stored strings. Change reports take a separate path
 * that reads no layout state.
 */
#include "QVLibrary/Classes/views/settings/QVGenericSettingsCell.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UITableView.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"
#include "QVLibrary/Classes/foundation/UITableView_QVAdditions.h"
#include "QVLibrary/Classes/foundation/UIView_QVAdditions.h"

NS_REGISTER_CLASS(QVGenericSettingsCell);

namespace {
// The two lines of a tall row are centred this far either side of its middle, halved.
constexpr CGFloat kTwoLineOffset = 44;
}  // namespace

Ref<QVGenericSettingsCell> QVGenericSettingsCell::initWithStyleReuseIdentifier(UITableViewCellStyle style,
                                                                               const std::string& reuseIdentifier) {
  if (!super::initWithStyleReuseIdentifier(style, reuseIdentifier)) return nullptr;
  // The defaults describe two subviews, the first on the right and the second on the left. A
  // subclass that answers another number of subviews has to replace the strings to match.
  sidesString_ = "RL";
  minLengthsString_ = "50 0|100 0";
  maxLengthsString_ = "100 600|200 500";
  marginsString_ = "10 10|50 50";
  marginsStringIfAccessory_ = "40 10|50 50";
  marginsStringIfDetailDisclosure_ = "70 10|70 50";
  return self<QVGenericSettingsCell>();
}

std::string QVGenericSettingsCell::marginsString() const {
  switch (accessoryType()) {
    case UITableViewCellAccessoryNone: return marginsString_;
    case UITableViewCellAccessoryDetailDisclosureButton:
    case UITableViewCellAccessoryDetailButton:
      return UIDevice_QVAdditions::qvIOS7() ? marginsStringIfDetailDisclosure_ : marginsStringIfAccessory_;
    default: return marginsStringIfAccessory_;
  }
}

// The cell's own height decides, even where a subclass lays out in another container. A height of
// exactly 60 still counts as one line.
int QVGenericSettingsCell::numberOfLines() const { return bounds().size.height > kOneLineHeightLimit ? 2 : 1; }

void QVGenericSettingsCell::valueDidChange() {
  valueDidChangeInTableView(UITableViewCell_QVAdditions::qvTableView(self<UITableViewCell>()));
}

void QVGenericSettingsCell::valueDidChangeInTableView(const Ref<UITableView>& tableView) {
  // The delegate may reload the table and so drop the cell. This reference keeps changeBlock_
  // readable after that call.
  auto keep = self<QVGenericSettingsCell>();
  auto delegate = tableView ? std::dynamic_pointer_cast<NSObject>(tableView->tableDelegate().lock()) : nullptr;
  if (respondsToSelector(delegate, "dataChanged:")) performSelector(delegate, "dataChanged:", keep);
  if (changeBlock_) {
    // The copy keeps the running function alive if the block replaces changeBlock_ through its
    // setter.
    auto block = changeBlock_;
    block();
  }
}

Ref<UIView> QVGenericSettingsCell::layoutContainer() { return self<UIView>(); }

void QVGenericSettingsCell::layoutSubviewArray() {
  auto subviews = subviewArrayForLayout();
  if (subviews.empty()) return;
  auto container = layoutContainer();
  const CGFloat h = container->bounds().size.height;
  CGFloat left = h / 2, right = h / 2;
  const int lines = numberOfLines();
  // A one-line row 50 high keeps 25 for both sides. A row 120 high gives left = (60 - 44) / 2 = 8
  // and right = (60 + 44) / 2 = 52.
  if (lines != 1) {
    if (lines != 2) reportErrorCondition();
    left = (h / 2 - kTwoLineOffset) / 2;
    right = (h / 2 + kTwoLineOffset) / 2;
  }
  UIView_QVAdditions::layoutSubviewsWithSubviewArraySidesMinLengthsMaxLengthsMarginsLeftCenterYRightCenterY(
      container, subviews, sidesString_, minLengthsString_, maxLengthsString_, marginsString(), left, right);
}

void QVGenericSettingsCell::layoutSubviews() {
  QVTableViewCell::layoutSubviews();
  layoutSubviewArray();
}
