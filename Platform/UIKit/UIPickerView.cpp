/*
 * Keeps the wheels' state and turns it into placed row views. Counts are read lazily: a new data
 * source or delegate clears loaded_, and the next query or layout pass runs reloadAllComponents,
 * which fits wheels_ to the count. Code, drags and taps all move a wheel by writing its position
 * and asking for layout; layoutSubviews then has layoutWheel place the rows, with makeRowView
 * filling in those that are missing. Touches land on the picker itself, and spin_ carries one
 * finger from touchesBegan to touchesEnded, which settles the wheel through
 * settleUserSpinOnRowInComponent.
 */
#include "Platform/UIKit/UIPickerView.h"

#include <algorithm>
#include <cmath>

#include "Platform/CoreGraphics/CGContext.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UIGraphics.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UITouch.h"

NS_REGISTER_CLASS(UIPickerView);

namespace {

constexpr CGFloat kTitleFontSize = 21;

// One wheel: a clipping column in which the rows in sight hang.
class UIPickerColumnView : public UIView {
  NS_CLASS(UIPickerColumnView, UIView)
 public:
  // Clipping cuts off the spare rows that layoutWheel keeps just beyond the column's edges.
  void setUp() override {
    UIView::setUp();
    setClipsToBounds(true);
    setOpaque(false);
    setUserInteractionEnabled(false);
  }
};

// The two thin lines above and below the middle row, kept thin however the picker is scaled.
class UIPickerSelectionIndicatorView : public UIView {
  NS_CLASS(UIPickerSelectionIndicatorView, UIView)
 public:
  // Rewritten by layoutSubviews from the height of component 0, so the first wheel spaces the
  // lines even when others have taller rows.
  CGFloat rowHeight = UIPickerView::defaultRowHeight;
  void setUp() override {
    UIView::setUp();
    setOpaque(false);
    setUserInteractionEnabled(false);
  }
  void drawRect(CGRect) override {
    auto context = UIGraphicsGetCurrentContext();
    if (!context) return;
    // Half a point on the screen, whatever scale lies between the picker and the screen.
    const CGFloat onScreen = convertRectToView(CGRectMake(0, 0, 1, 1), nullptr).size.height;
    // In a picker drawn at scale 2, onScreen is 2 and the thickness 0.25, which the scale turns
    // back into half a point. The fallback avoids a division by zero when the picker is scaled to
    // nothing.
    const CGFloat thickness = onScreen > 0 ? 0.5 / onScreen : 0.5;
    const CGSize size = bounds().size;
    CGContextSetFillColorWithColor(context, UIColor::colorWithWhiteAlpha(0.72, 1)->CGColor());
    // Both lines lie inside the middle row's band: in a picker 216 high with rows of 32 they start
    // at 92 and 123.5, the lower one raised by its own thickness.
    for (CGFloat y : {size.height / 2 - rowHeight / 2, size.height / 2 + rowHeight / 2 - thickness})
      CGContextFillRect(context, CGRectMake(0, y, size.width, thickness));
  }
};

// The first label text in a view's subtree, depth first.
std::string firstLabelText(const Ref<UIView>& view) {
  // A view's own texts are tried before its children's, and an empty label does not end the
  // search.
  if (!view) return "";
  for (const auto& shown : view->scriptTexts()) {
    if (shown.kind == "label" && !shown.text.empty()) return shown.text;
  }
  for (const auto& child : view->subviews()) {
    if (auto text = firstLabelText(child); !text.empty()) return text;
  }
  return "";
}

}  // namespace

Ref<UIPickerView> UIPickerView::initWithFrame(CGRect frame) {
  if (!super::initWithFrame(frame)) return nullptr;
  return self<UIPickerView>();
}

void UIPickerView::setUp() {
  UIView::setUp();
  setOpaque(false);
  setClipsToBounds(true);
  auto indicator = alloc<UIPickerSelectionIndicatorView>()->initWithFrame(bounds());
  // Hidden to agree with showsSelectionIndicator_, which starts out false.
  indicator->setHidden(true);
  indicator_ = indicator;
  addSubview(indicator_);
}

// Only marks the counts as stale, so setting the data source and the delegate in a row costs one
// reload, at the next query or layout.
void UIPickerView::setDataSource(const Weak<UIPickerViewDataSource>& dataSource) {
  dataSource_ = dataSource;
  loaded_ = false;
  setNeedsLayout();
}

// The rows in sight came from the former delegate, so they must be asked for again even though the
// counts do not depend on it.
void UIPickerView::setDelegate(const Weak<UIPickerViewDelegate>& delegate) {
  delegate_ = delegate;
  loaded_ = false;
  setNeedsLayout();
}

void UIPickerView::setShowsSelectionIndicator(bool shows) {
  showsSelectionIndicator_ = shows;
  indicator_->setHidden(!shows);
}

void UIPickerView::loadIfNeeded() {
  if (!loaded_) reloadAllComponents();
}

NSInteger UIPickerView::numberOfComponents() {
  loadIfNeeded();
  return static_cast<NSInteger>(wheels_.size());
}

NSInteger UIPickerView::numberOfRowsInComponent(NSInteger component) {
  loadIfNeeded();
  if (component < 0 || component >= static_cast<NSInteger>(wheels_.size())) return 0;
  return wheels_[static_cast<size_t>(component)].rows;
}

// Keeps the selection where it can: row 7 of a wheel that shrinks to 5 rows becomes 4, the -1 of a
// new wheel becomes 0 once it has rows, and an empty wheel goes back to -1. The position snaps to
// the selection, with 0 standing in for -1.
void UIPickerView::readRowCount(Wheel& wheel, NSInteger component) {
  auto source = dataSource_.lock();
  wheel.rows =
      source ? std::max<NSInteger>(0, source->pickerViewNumberOfRowsInComponent(self<UIPickerView>(), component)) : 0;
  wheel.selected = wheel.rows == 0 ? -1 : std::clamp<NSInteger>(wheel.selected, 0, wheel.rows - 1);
  wheel.position = static_cast<double>(std::max<NSInteger>(wheel.selected, 0));
}

// The views are detached but kept for makeRowView to offer again. The map must be emptied, because
// layoutWheel asks only for rows missing from it and would otherwise leave old content on show.
void UIPickerView::releaseRowViews(Wheel& wheel) {
  for (auto& [row, view] : wheel.shown) {
    view->removeFromSuperview();
    wheel.reusable.push_back(view);
  }
  wheel.shown.clear();
}

void UIPickerView::reloadAllComponents() {
  // Marked first: the data source may ask the picker about itself while it answers.
  loaded_ = true;
  auto keep = self<UIPickerView>();
  auto source = dataSource_.lock();
  const NSInteger count = source ? std::max<NSInteger>(0, source->numberOfComponentsInPickerView(keep)) : 0;
  // Wheels are dropped from and added at the end, so those that remain keep their selection across
  // a reload, as far as their new row count allows.
  while (static_cast<NSInteger>(wheels_.size()) > count) {
    wheels_.back().column->removeFromSuperview();
    wheels_.pop_back();
  }
  while (static_cast<NSInteger>(wheels_.size()) < count) {
    Wheel wheel;
    wheel.column = alloc<UIPickerColumnView>()->init();
    // Placed under the indicator so that its lines are drawn over the rows.
    insertSubviewBelowSubview(wheel.column, indicator_);
    wheels_.push_back(std::move(wheel));
  }
  for (NSInteger c = 0; c < count; ++c) {
    auto& wheel = wheels_[static_cast<size_t>(c)];
    readRowCount(wheel, c);
    releaseRowViews(wheel);
  }
  setNeedsLayout();
}

// Only this wheel snaps back to its selection and gives up its row views; the others keep theirs.
void UIPickerView::reloadComponent(NSInteger component) {
  loadIfNeeded();
  if (component < 0 || component >= static_cast<NSInteger>(wheels_.size())) return;
  auto& wheel = wheels_[static_cast<size_t>(component)];
  readRowCount(wheel, component);
  releaseRowViews(wheel);
  setNeedsLayout();
}

// A row out of range is clamped, not refused: row 99 of 10 selects row 9. An empty wheel keeps its
// -1.
void UIPickerView::selectRowInComponentAnimated(NSInteger row, NSInteger component, bool) {
  loadIfNeeded();
  if (component < 0 || component >= static_cast<NSInteger>(wheels_.size())) return;
  auto& wheel = wheels_[static_cast<size_t>(component)];
  if (wheel.rows == 0) return;
  wheel.selected = std::clamp<NSInteger>(row, 0, wheel.rows - 1);
  wheel.position = static_cast<double>(wheel.selected);
  setNeedsLayout();
}

NSInteger UIPickerView::selectedRowInComponent(NSInteger component) {
  loadIfNeeded();
  if (component < 0 || component >= static_cast<NSInteger>(wheels_.size())) return -1;
  return wheels_[static_cast<size_t>(component)].selected;
}

// Zero, negative and non-finite heights all give the default, so callers can divide by the result.
// The delegate is asked on each call; nothing is cached.
CGFloat UIPickerView::rowHeight(NSInteger component) {
  auto delegate = delegate_.lock();
  const CGFloat height = delegate ? delegate->pickerViewRowHeightForComponent(self<UIPickerView>(), component)
                                  : UIPickerViewAutomaticDimension;
  return height > 0 && std::isfinite(height) ? height : defaultRowHeight;
}

// Given widths are taken first and the rest is split among the automatic wheels. In a picker 320
// wide with three wheels, one of them given 100, the gaps take 10 and the other two get 105 each.
// If the given widths use up the picker, the share is 0, not negative.
std::vector<CGFloat> UIPickerView::componentWidths() {
  const size_t count = wheels_.size();
  std::vector<CGFloat> widths(count, UIPickerViewAutomaticDimension);
  auto delegate = delegate_.lock();
  CGFloat given = 0;
  size_t automatic = 0;
  for (size_t c = 0; c < count; ++c) {
    const CGFloat w =
        delegate ? delegate->pickerViewWidthForComponent(self<UIPickerView>(), static_cast<NSInteger>(c)) : -1;
    // Zero counts as a given width here, unlike in rowHeight. Negative or non-finite answers leave
    // the slot at -1, which the last loop replaces with the share.
    if (w >= 0 && std::isfinite(w)) {
      widths[c] = w;
      given += w;
    } else {
      ++automatic;
    }
  }
  const CGFloat spacing = count > 1 ? componentSpacing * static_cast<CGFloat>(count - 1) : 0;
  const CGFloat share =
      automatic ? std::max<CGFloat>(0, (bounds().size.width - spacing - given) / static_cast<CGFloat>(automatic)) : 0;
  for (auto& w : widths) {
    if (w < 0) w = share;
  }
  return widths;
}

CGSize UIPickerView::rowSizeForComponent(NSInteger component) {
  loadIfNeeded();
  if (component < 0 || component >= static_cast<NSInteger>(wheels_.size())) return CGSizeZero;
  return CGSizeMake(componentWidths()[static_cast<size_t>(component)], rowHeight(component));
}

Ref<UIView> UIPickerView::viewForRowForComponent(NSInteger row, NSInteger component) {
  loadIfNeeded();
  if (component < 0 || component >= static_cast<NSInteger>(wheels_.size())) return nullptr;
  const auto& shown = wheels_[static_cast<size_t>(component)].shown;
  auto found = shown.find(row);
  return found == shown.end() ? nullptr : found->second;
}

// The delegate's own view wins; the title label is made only when it returns nil. The caller adds
// the view to the column and sets its centre.
Ref<UIView> UIPickerView::makeRowView(NSInteger row, NSInteger component, const Ref<UIView>& reusing) {
  auto keep = self<UIPickerView>();
  auto delegate = delegate_.lock();
  if (delegate) {
    if (auto view = delegate->pickerViewViewForRowForComponentReusingView(keep, row, component, reusing)) return view;
  }
  // The view offered for reuse may be one the delegate made, so a new label is built when it is
  // not a label.
  auto label = cast<UILabel>(reusing);
  if (!label) {
    label = alloc<UILabel>()->init();
    label->setFont(UIFont::systemFontOfSize(kTitleFontSize));
    label->setTextAlignment(NSTextAlignmentCenter);
    label->setTextColor(UIColor::blackColor());
    label->setBackgroundColor(UIColor::clearColor());
  }
  auto title = delegate ? delegate->pickerViewTitleForRowForComponent(keep, row, component) : std::nullopt;
  // An absent title still writes an empty string, or a reused label would go on showing its former
  // row.
  label->setText(title.value_or(""));
  const CGSize size = rowSizeForComponent(component);
  label->setBounds(CGRectMake(0, 0, size.width, size.height));
  return label;
}

void UIPickerView::layoutWheel(Wheel& wheel, NSInteger component, CGRect frame) {
  wheel.column->setFrame(frame);
  const CGFloat height = rowHeight(component);
  const double middle = frame.size.height / 2;
  // The rows whose band meets the column, one more on each side.
  const double reach = middle / height + 1;
  // With a column 216 high, rows of 32 and position 10, reach is 4.375, so rows 6 to 14 are kept.
  // Rows 6 and 14 lie just outside the column, ready for the next small move.
  const NSInteger first = std::max<NSInteger>(0, static_cast<NSInteger>(std::ceil(wheel.position - reach)));
  const NSInteger last =
      std::min<NSInteger>(wheel.rows - 1, static_cast<NSInteger>(std::floor(wheel.position + reach)));
  // Rows that left are put aside before new ones are made, so the loop below can reuse their views
  // in the same pass.
  for (auto it = wheel.shown.begin(); it != wheel.shown.end();) {
    if (it->first < first || it->first > last) {
      it->second->removeFromSuperview();
      wheel.reusable.push_back(it->second);
      it = wheel.shown.erase(it);
    } else {
      ++it;
    }
  }
  for (NSInteger row = first; row <= last; ++row) {
    if (!wheel.shown.count(row)) {
      Ref<UIView> reusing;
      if (!wheel.reusable.empty()) {
        reusing = wheel.reusable.back();
        wheel.reusable.pop_back();
      }
      auto view = makeRowView(row, component, reusing);
      if (!view) continue;
      wheel.shown[row] = view;
      wheel.column->addSubview(view);
    }
    // Rows already in place are moved too, which is what makes the wheel turn. At position 2.5
    // with rows of 32, row 3 is centred 16 points below the middle.
    wheel.shown[row]->setCenter(
        CGPointMake(frame.size.width / 2, middle + (static_cast<double>(row) - wheel.position) * height));
  }
}

void UIPickerView::layoutSubviews() {
  UIView::layoutSubviews();
  loadIfNeeded();
  auto keep = self<UIPickerView>();
  const CGRect b = bounds();
  const auto widths = componentWidths();
  CGFloat total = 0;
  for (CGFloat w : widths) total += w;
  if (widths.size() > 1) total += componentSpacing * static_cast<CGFloat>(widths.size() - 1);
  // Negative when the wheels are wider than the picker, so the overflow is cut equally on both
  // sides.
  CGFloat x = (b.size.width - total) / 2;
  for (size_t c = 0; c < wheels_.size(); ++c) {
    layoutWheel(wheels_[c], static_cast<NSInteger>(c), CGRectMake(x, 0, widths[c], b.size.height));
    x += widths[c] + componentSpacing;
  }
  // The unchecked cast relies on setUp having stored exactly this class.
  auto indicator = std::static_pointer_cast<UIPickerSelectionIndicatorView>(indicator_);
  indicator->rowHeight = rowHeight(0);
  indicator->setFrame(b);
  indicator->setNeedsDisplay();
  bringSubviewToFront(indicator_);
}

// Repeats the horizontal sums of layoutSubviews and must stay in step with them, or touches would
// spin the wrong wheel. Two wheels of 100 in a picker 320 wide start at 57.5: the first answers up
// to 162.5, the second up to 267.5. The height of the point is not looked at.
NSInteger UIPickerView::componentAtPoint(CGPoint point) {
  loadIfNeeded();
  const auto widths = componentWidths();
  CGFloat total = 0;
  for (CGFloat w : widths) total += w;
  if (widths.size() > 1) total += componentSpacing * static_cast<CGFloat>(widths.size() - 1);
  CGFloat x = (bounds().size.width - total) / 2;
  for (size_t c = 0; c < widths.size(); ++c) {
    // The gap after a wheel belongs to it.
    if (point.x >= x && point.x < x + widths[c] + componentSpacing) return static_cast<NSInteger>(c);
    x += widths[c] + componentSpacing;
  }
  return -1;
}

bool UIPickerView::settleUserSpinOnRowInComponent(NSInteger row, NSInteger component) {
  loadIfNeeded();
  if (component < 0 || component >= static_cast<NSInteger>(wheels_.size())) return false;
  auto keep = self<UIPickerView>();
  auto& wheel = wheels_[static_cast<size_t>(component)];
  if (row < 0 || row >= wheel.rows) return false;
  const NSInteger before = wheel.selected;
  wheel.selected = row;
  wheel.position = static_cast<double>(row);
  setNeedsLayout();
  // The new state is stored before the delegate is told, so it reads the new row if it asks. The
  // wheel is not touched after the call, since a reload made there may change wheels_.
  if (row != before) {
    if (auto delegate = delegate_.lock()) delegate->pickerViewDidSelectRowInComponent(keep, row, component);
  }
  return true;
}

std::string UIPickerView::textOfRowInComponent(NSInteger row, NSInteger component) {
  loadIfNeeded();
  if (component < 0 || component >= static_cast<NSInteger>(wheels_.size())) return "";
  if (row < 0 || row >= wheels_[static_cast<size_t>(component)].rows) return "";
  if (auto shown = viewForRowForComponent(row, component)) return firstLabelText(shown);
  // A row out of sight is built just to be read: the delegate is asked for it with nothing to
  // reuse, and the view is never added to the wheel.
  return firstLabelText(makeRowView(row, component, nullptr));
}

Ref<UIView> UIPickerView::hitTestWithEvent(CGPoint point, UIEvent* event) {
  if (isHidden() || !isUserInteractionEnabled() || alpha() < 0.01 || !pointInsideWithEvent(point, event))
    return nullptr;
  return self<UIView>();
}

void UIPickerView::touchesBegan(const UITouchSet& touches, UIEvent*) {
  // While one finger spins a wheel, later touches start nothing.
  if (touches.empty() || spin_) return;
  const CGPoint p = touches.front()->locationInView(self<UIView>());
  const NSInteger component = componentAtPoint(p);
  if (component < 0 || wheels_[static_cast<size_t>(component)].rows == 0) return;
  spin_ = Spin{component, p, wheels_[static_cast<size_t>(component)].position, false};
}

void UIPickerView::touchesMoved(const UITouchSet& touches, UIEvent*) {
  if (touches.empty() || !spin_) return;
  const CGPoint p = touches.front()->locationInView(self<UIView>());
  const CGFloat dy = p.y - spin_->start.y;
  // Once the slop is passed, moved stays true, so a finger that returns to its starting point
  // still ends as a drag and not as a tap.
  if (!spin_->moved && std::hypot(p.x - spin_->start.x, dy) < tapSlop) return;
  spin_->moved = true;
  // Dragging down brings earlier rows to the middle: from position 5 with rows of 32, 64 points
  // down gives position 3.
  auto& wheel = wheels_[static_cast<size_t>(spin_->component)];
  // The wheel follows the finger, half a row beyond its ends at most.
  wheel.position =
      std::clamp(spin_->startPosition - dy / rowHeight(spin_->component), -0.5, static_cast<double>(wheel.rows) - 0.5);
  setNeedsLayout();
}

void UIPickerView::touchesEnded(const UITouchSet& touches, UIEvent* event) {
  if (touches.empty() || !spin_) return;
  // Takes in the release point first, which may still turn a tap into a drag.
  touchesMoved(touches, event);
  const Spin spin = *spin_;
  // Cleared before settling, so the spin is over by the time the delegate is called.
  spin_.reset();
  auto& wheel = wheels_[static_cast<size_t>(spin.component)];
  NSInteger row;
  if (spin.moved) {
    // The half row allowed beyond the ends can round to a row that does not exist: 9.5 in a wheel
    // of 10 rows gives 10, which is clamped to 9.
    row = std::clamp<NSInteger>(std::lround(wheel.position), 0, wheel.rows - 1);
  } else {
    const CGPoint p = touches.front()->locationInView(self<UIView>());
    // Finds the row under the finger: with row 5 in the middle and rows of 32, a tap 40 points
    // lower gives 6.25, so row 6. A tap beyond the rows settles on the selected one, and the
    // delegate hears nothing.
    row = std::lround(spin.startPosition + (p.y - bounds().size.height / 2) / rowHeight(spin.component));
    if (row < 0 || row >= wheel.rows) row = wheel.selected;
  }
  settleUserSpinOnRowInComponent(row, spin.component);
}

void UIPickerView::touchesCancelled(const UITouchSet&, UIEvent*) {
  if (!spin_) return;
  auto& wheel = wheels_[static_cast<size_t>(spin_->component)];
  // A drag changes only the position, so the untouched selection is where the wheel returns to.
  wheel.position = static_cast<double>(std::max<NSInteger>(wheel.selected, 0));
  spin_.reset();
  setNeedsLayout();
}

std::vector<UIViewScriptText> UIPickerView::scriptTexts() const {
  // The const is cast away because reading the counts may trigger the first load.
  auto me = std::const_pointer_cast<UIPickerView>(self<UIPickerView>());
  std::vector<UIViewScriptText> texts;
  const NSInteger count = me->numberOfComponents();
  for (NSInteger c = 0; c < count; ++c) {
    // A wheel without rows selects -1, whose text is empty, leaving just the number and the space.
    texts.push_back(
        {"wheel", std::to_string(c) + " " + me->textOfRowInComponent(me->selectedRowInComponent(c), c), nullptr});
  }
  if (texts.empty()) texts.push_back(UIViewScriptText{});
  return texts;
}
