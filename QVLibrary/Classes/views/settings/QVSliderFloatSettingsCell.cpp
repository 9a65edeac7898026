/*
 * Shows a float of the target on a slider and sends slides back to it. The initialiser reads the
 * value into value_ and the slider; later slides arrive through the slider's action in
 * valueChanged(), which writes, reads back and corrects the slider. Both views are placed by hand
 * in layoutSubviews().
 */
#include "QVLibrary/Classes/views/settings/QVSliderFloatSettingsCell.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UISlider.h"
#include "QVLibrary/Classes/foundation/UITableView_QVAdditions.h"
#include "QVLibrary/Classes/views/settings/QVSettingsValues.h"

NS_REGISTER_CLASS(QVSliderFloatSettingsCell);

namespace {
// The comparison is strict, so a row exactly 650 wide still takes the narrow margin.
constexpr CGFloat kWideRow = 650;
constexpr CGFloat kNarrowMargin = 10;
constexpr CGFloat kWideMargin = 50;
constexpr CGFloat kSliderWidth = 100;
constexpr CGFloat kSliderHeight = 7;
// The slider's left edge lies this far in from the right margin, so that it reaches 4 points past it.
constexpr CGFloat kSliderInset = 96;
constexpr CGFloat kNameTop = 2;
constexpr CGFloat kNameGap = 2;
}  // namespace

Ref<QVSliderFloatSettingsCell> QVSliderFloatSettingsCell::initWithNameTargetKey(const std::string& name,
                                                                                const Ref<NSObject>& target,
                                                                                const std::string& key) {
  if (!super::initWithTargetKey(target, key)) return nullptr;
  value_ = QVSettingsValues::floatValue(targetValue());
  valueSlider_ = alloc<UISlider>()->initWithFrame(CGRectZero);
  // No range is set here, so the platform's default of 0 to 1 applies: a value outside it shows at
  // the nearer end, while value_ keeps what was read.
  valueSlider_->setValue(value_);
  // The cell owns the slider and the slider holds this closure; a strong capture would close a
  // cycle and keep the cell alive for good.
  Weak<QVSliderFloatSettingsCell> weak = self<QVSliderFloatSettingsCell>();
  valueSlider_->addTargetActionForControlEvents(
      self<NSObject>(),
      [weak](const Ref<UIControl>& sender, UIEvent*) {
        if (auto cell = weak.lock()) cell->valueChanged(cast<UISlider>(sender));
      },
      UIControlEventValueChanged);
  addSubview(valueSlider_);
  nameLabel_ = newNameLabel(name);
  addSubview(nameLabel_);
  return self<QVSliderFloatSettingsCell>();
}

void QVSliderFloatSettingsCell::valueChanged(const Ref<UISlider>& sender) {
  if (!sender) return;
  // Writing can run setter code in the target, so the cell is held and its table looked up before
  // the write; the report at the end then still has both.
  auto keep = self<QVSliderFloatSettingsCell>();
  auto table = UITableViewCell_QVAdditions::qvTableView(keep);
  setTargetValue(NSNumber::numberWithFloat(sender->value()));
  value_ = QVSettingsValues::floatValue(targetValue());
  valueSlider_->setValueAnimated(value_, true);
  valueDidChangeInTableView(table);
}

void QVSliderFloatSettingsCell::layoutSubviews() {
  QVSettingsCellWithTarget::layoutSubviews();
  const CGFloat w = bounds().size.width, h = bounds().size.height;
  const CGFloat m = w > kWideRow ? kWideMargin : kNarrowMargin;
  // With W = 320 and m = 10, x is 214: the slider spans 214 to 314, and the name spans 10 to 212,
  // leaving the gap of 2.
  const CGFloat x = w - m - kSliderInset;
  valueSlider_->setFrame(CGRectMake(x, (h - kSliderHeight) / 2, kSliderWidth, kSliderHeight));
  nameLabel_->setFrame(CGRectMake(m, kNameTop, x - m - kNameGap, h - 2 * kNameTop));
}
