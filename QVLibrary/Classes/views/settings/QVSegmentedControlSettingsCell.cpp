/*
 * Builds a row whose segmented control stores the selected segment's index as the target's value.
 * The initializer selects the segment from the stored number; a change by the user is written,
 * read back and then reported with the table the row is in. Layout is done here by hand, with the
 * control beside the name in a one-line row and below it otherwise.
 */
#include "QVLibrary/Classes/views/settings/QVSegmentedControlSettingsCell.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSNumberText.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UISegmentedControl.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"
#include "QVLibrary/Classes/foundation/UITableView_QVAdditions.h"
#include "QVLibrary/Classes/views/settings/QVSettingsValues.h"

NS_REGISTER_CLASS(QVSegmentedControlSettingsCell);

namespace {
// Rows wider than this take the wide margin.
constexpr CGFloat kWideRow = 650;
constexpr CGFloat kNarrowMargin = 10;
constexpr CGFloat kWideMargin = 50;
// Where the control and the name sit in the row.
constexpr CGFloat kOneLineControlTop = 7;
constexpr CGFloat kTwoLineControlTop = 51;
constexpr CGFloat kNameTop = 2;
constexpr CGFloat kNameHeight = 46;
// The room a tablet's detail accessory takes beside the control.
constexpr CGFloat kDetailAccessoryShift = 20;
}  // namespace

Ref<QVSegmentedControlSettingsCell> QVSegmentedControlSettingsCell::initWithNameTargetKeyItemsSegmentedControlWidth(
    const std::string& name, const Ref<NSObject>& target, const std::string& key, const std::vector<std::string>& items,
    CGFloat controlWidth) {
  if (!super::initWithTargetKey(target, key)) return nullptr;
  controlWidth_ = controlWidth;
  auto current = targetValue();
  valueSegmentedControl_ = alloc<UISegmentedControl>()->initWithItems(items);
  valueSegmentedControl_->setSegmentedControlStyle(UISegmentedControlStyleBordered);
  valueSegmentedControl_->setSelectedSegmentIndex(QVSettingsValues::intValue(current));
  value_ = NSNumberText::saturatingInt(QVSettingsValues::floatValue(current));
  // The cell owns the control that stores this handler, so it is captured weakly to avoid a
  // reference cycle.
  Weak<QVSegmentedControlSettingsCell> weak = self<QVSegmentedControlSettingsCell>();
  valueSegmentedControl_->addTargetActionForControlEvents(
      self<NSObject>(),
      [weak](const Ref<UIControl>& sender, UIEvent*) {
        if (auto cell = weak.lock()) cell->valueChanged(cast<UISegmentedControl>(sender));
      },
      UIControlEventValueChanged);
  addSubview(valueSegmentedControl_);
  nameLabel_ = newNameLabel(name);
  addSubview(nameLabel_);
  return self<QVSegmentedControlSettingsCell>();
}

void QVSegmentedControlSettingsCell::valueChanged(const Ref<UISegmentedControl>& sender) {
  if (!sender) return;
  auto keep = self<QVSegmentedControlSettingsCell>();
  // Looked up before the write, so the report still has the table if writing the value makes the
  // row leave it.
  auto table = UITableViewCell_QVAdditions::qvTableView(keep);
  const NSInteger segment = sender->selectedSegmentIndex();
  // With no segment selected there is no index to store, so the target keeps its value.
  if (segment == UISegmentedControlNoSegment) return;
  setTargetValue(NSNumber::numberWithInt(static_cast<int>(segment)));
  // The target has the last word: if segment 3 is picked but the target keeps 2, the control moves
  // to 2 and value_ is 2 when the change is reported.
  value_ = QVSettingsValues::intValue(targetValue());
  valueSegmentedControl_->setSelectedSegmentIndex(value_);
  valueDidChangeInTableView(table);
}

void QVSegmentedControlSettingsCell::layoutSubviews() {
  // The inherited layout runs first, so the frames set below are the ones that remain.
  QVSettingsCellWithTarget::layoutSubviews();
  const CGFloat w = bounds().size.width, h = bounds().size.height;
  // A row exactly 650 wide still takes the narrow margin.
  const CGFloat m = w > kWideRow ? kWideMargin : kNarrowMargin;
  if (numberOfLines() == 1) {
    // The control is placed against the right margin: a row 320 wide with a control of 150 gives
    // 320 - 10 - 150 = 160.
    CGFloat x = w - m - controlWidth_;
    if (UIDevice_QVAdditions::qvIsPad() &&
        accessoryType() == UITableViewCell_QVAdditions::qvOSSpecificicDetailDisclosure())
      x -= kDetailAccessoryShift;
    // The same gap of 7 is kept above and below, so a row 44 high gets a control 30 high.
    valueSegmentedControl_->setFrame(CGRectMake(x, kOneLineControlTop, controlWidth_, h - 2 * kOneLineControlTop));
    // The name takes what the control and both margins leave: in a row 320 wide with a control of
    // 150 it is 150 wide, from 10 to 160.
    nameLabel_->setFrame(CGRectMake(m, kNameTop, w - 2 * m - controlWidth_, kNameHeight));
  } else {
    // The name ends at 2 + 46 = 48, so a control starting at 51 clears it. In a row 100 high the
    // control is 100 - 51 - 7 = 42 high.
    valueSegmentedControl_->setFrame(
        CGRectMake(m, kTwoLineControlTop, controlWidth_, h - kTwoLineControlTop - kOneLineControlTop));
    nameLabel_->setFrame(CGRectMake(m, kNameTop, w - 2 * m, kNameHeight));
  }
}
