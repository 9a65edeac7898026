/*
 * Builds a settings row that shows the currently chosen list item and opens a picker for changing
 * it. The list initializer turns the stored value into an index by taking off the offset and fixes
 * the label text once; the number-range initializer only makes a list of numerals and passes it on
 * with the minimum as offset. A tap asks the virtual picker factory for a screen, hands it the
 * change block and pushes it. The subclass replaces just that factory, so the rest of the row is
 * shared.
 */
#include "QVLibrary/Classes/views/settings/QVListPickSettingsCell.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/Foundation/NSStringFormat.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UINavigationController.h"
#include "QVLibrary/Classes/views/settings/QVListPickViewController.h"
#include "QVLibrary/Classes/views/settings/QVSettingsValues.h"

NS_REGISTER_CLASS(QVListPickSettingsCell);
NS_REGISTER_CLASS(QVListPickSettingsCellWithSubtable);

namespace {
// The leading space belongs to the mark, so removing it leaves no trailing blank.
constexpr const char* kDefaultMark = " (default)";
}  // namespace

std::string QVListPickSettingsCell::rowTextOfItem(const Ref<NSObject>& item) {
  std::string text = QVSettingsValues::itemText(item, "shortContent", "content");
  // Only the first match is cut: in "Fast (default)" the mark starts at 4 and its 10 characters
  // go, leaving "Fast".
  if (auto at = text.find(kDefaultMark); at != std::string::npos)
    text.erase(at, std::char_traits<char>::length(kDefaultMark));
  return text;
}

Ref<QVListPickSettingsCell>
QVListPickSettingsCell::initWithNameTargetKeyListAddMeToReturnValueValueLabelTextIfOutOfRange(
    const std::string& name, const Ref<NSObject>& target, const std::string& key, const Ref<NSArray>& list,
    int addMeToReturnValue, const std::optional<std::string>& valueLabelTextIfOutOfRange) {
  if (!super::initWithTargetKey(target, key)) return nullptr;
  list_ = list ? list : NSArray::array();
  addMeToReturnValue_ = addMeToReturnValue;
  const long long count = static_cast<long long>(list_->count());
  // The subtraction is done in 64 bits, so extreme stored values and offsets cannot overflow. A
  // stored 5 with offset 3 gives index 2, the third item.
  const long long index = static_cast<long long>(QVSettingsValues::intValue(targetValue())) - addMeToReturnValue;
  std::string shown;
  if (index >= 0 && index < count) {
    shown = rowTextOfItem(list_->objectAtIndex(static_cast<NSUInteger>(index)));
  } else if (valueLabelTextIfOutOfRange) {
    shown = *valueLabelTextIfOutOfRange;
  } else if (count > 0) {
    // With four items and offset 1, a stored 0 gives index -1 and shows item 0, while a stored 9
    // gives index 8 and shows item 3. An empty list never gets here and leaves the text empty.
    shown = rowTextOfItem(list_->objectAtIndex(index < 0 ? 0 : static_cast<NSUInteger>(count - 1)));
  }
  valueLabel_ = alloc<UILabel>()->initWithFrame(CGRectZero);
  valueLabel_->setText(shown);
  valueLabel_->setTextAlignment(NSTextAlignmentRight);
  valueLabel_->setBackgroundColor(UIColor::clearColor());
  contentView()->addSubview(valueLabel_);
  nameLabel_ = newNameLabel(name);
  contentView()->addSubview(nameLabel_);
  setAccessoryType(UITableViewCellAccessoryDisclosureIndicator);
  setMinLengthsString("30 30");
  setMaxLengthsString("270 270|650 650");
  setMarginsString("3 10|50 50");
  setMarginsStringIfAccessory("3 10|50 50");
  return self<QVListPickSettingsCell>();
}

Ref<QVListPickSettingsCell> QVListPickSettingsCell::initWithNameTargetKeyMinMaxValueLabelTextIfOutOfRange(
    const std::string& name, const Ref<NSObject>& target, const std::string& key, int min, int max,
    const std::optional<std::string>& valueLabelTextIfOutOfRange) {
  auto items = NSMutableArray::array();
  // The counter is wider than int so that the loop still ends when max is the largest int. For 5
  // to 8 the items are "5", "6", "7" and "8"; with min as the offset, a stored 7 gives index 2,
  // which is "7" again.
  for (long long n = min; n <= max; ++n) items->addObject(NSString::stringWithString(NSStringWithFormat("%d", int(n))));
  return initWithNameTargetKeyListAddMeToReturnValueValueLabelTextIfOutOfRange(name, target, key, items, min,
                                                                               valueLabelTextIfOutOfRange);
}

Ref<UIViewController> QVListPickSettingsCell::newPickerViewController() {
  return alloc<QVListPickViewController>()->initWithTitleListTargetKeyAddMeToReturnValue(
      nameLabel_->text(), list_, targetObject(), targetKey(), addMeToReturnValue_);
}

void QVListPickSettingsCell::cellSelectedWithController(const Ref<UIViewController>& controller) {
  auto navigation = controller ? controller->navigationController() : nullptr;
  // Without a navigation controller there is nothing to push onto, so the tap has no effect and no
  // picker is made.
  if (!navigation) return;
  auto picker = newPickerViewController();
  // The block is read at the tap, so one set on the row after its creation still reaches the
  // picker. An override may return a screen of another class, which is pushed without the block.
  if (auto listPicker = cast<QVListPickViewController>(picker)) listPicker->setChangeBlock(changeBlock());
  if (picker) navigation->pushViewControllerAnimated(picker, true);
}

std::vector<Ref<UIView>> QVListPickSettingsCell::subviewArrayForLayout() { return {valueLabel_, nameLabel_}; }

// Must stay the view that the initializer adds both labels to.
Ref<UIView> QVListPickSettingsCell::layoutContainer() { return contentView(); }

Ref<UIViewController> QVListPickSettingsCellWithSubtable::newPickerViewController() {
  auto picker = alloc<QVListPickViewControllerWithSubtable>()->initWithTitleListTargetKeyAddMeToReturnValue(
      nameLabel()->text(), list(), targetObject(), targetKey(), addMeToReturnValue());
  if (!picker) return nullptr;
  // The shared initializer returns the base picker type, so a cast is needed to reach the two
  // setters. Both are filled in at the tap, before the push, so the row's title and class name may
  // be set at any time until then.
  auto withSubtable = cast<QVListPickViewControllerWithSubtable>(picker);
  withSubtable->setSubtableTitle(subtableTitle());
  withSubtable->setSubcontrollerClassName(subviewControllerClassName());
  return picker;
}
