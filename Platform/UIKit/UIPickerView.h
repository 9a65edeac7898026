#pragma once
// A picker of spinning wheels ("components"), side by side and centred, each a column of rows of
// one height, the selected row of every wheel resting on the middle line between the two lines of
// the selection indicator. The data source gives the number of wheels and of their rows, the
// delegate the wheels' widths, the row height and each row's view (or its title) and hears of the
// user's choices.
//
// Only the rows in sight have views; a row view that spins out of sight waits to be handed back to
// the delegate as the view to reuse for another row. The picker places a row view by its centre and
// leaves its bounds and transform to the delegate, so a picker drawn scaled can give its rows the
// inverse scale and keep their text unstretched.
//
// A finger dragged up or down a wheel spins it; on release the wheel settles on the nearest row. A
// tap on a row spins that row to the middle. Either way the delegate hears
// pickerViewDidSelectRowInComponent when the settled row differs from the one before; a selection
// made in code (selectRowInComponentAnimated) tells it nothing.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UIKit/UIView.h"

class UIPickerView;

class UIPickerViewDataSource {
 public:
  virtual ~UIPickerViewDataSource() = default;
  virtual NSInteger numberOfComponentsInPickerView(const Ref<UIPickerView>& picker) = 0;
  virtual NSInteger pickerViewNumberOfRowsInComponent(const Ref<UIPickerView>& picker, NSInteger component) = 0;
};

// A width or height the delegate leaves to the picker.
inline constexpr CGFloat UIPickerViewAutomaticDimension = -1;

class UIPickerViewDelegate {
 public:
  virtual ~UIPickerViewDelegate() = default;
  // UIPickerViewAutomaticDimension: the wheels share the width equally.
  virtual CGFloat pickerViewWidthForComponent(const Ref<UIPickerView>&, NSInteger) {
    return UIPickerViewAutomaticDimension;
  }
  // UIPickerViewAutomaticDimension: UIPickerView::defaultRowHeight.
  virtual CGFloat pickerViewRowHeightForComponent(const Ref<UIPickerView>&, NSInteger) {
    return UIPickerViewAutomaticDimension;
  }
  // The row's view, made or taken from `reusing` (a view of a row no longer in sight, or nil);
  // nil lets the picker show the row's title instead.
  virtual Ref<UIView> pickerViewViewForRowForComponentReusingView(const Ref<UIPickerView>&, NSInteger, NSInteger,
                                                                  const Ref<UIView>&) {
    return nullptr;
  }
  // The row's title when there is no view for it; nothing shows an empty row.
  virtual std::optional<std::string> pickerViewTitleForRowForComponent(const Ref<UIPickerView>&, NSInteger, NSInteger) {
    return std::nullopt;
  }
  virtual void pickerViewDidSelectRowInComponent(const Ref<UIPickerView>&, NSInteger, NSInteger) {}
};

class UIPickerView : public UIView {
  NS_CLASS(UIPickerView, UIView)
 public:
  static constexpr CGFloat defaultRowHeight = 32;
  // The gap between two wheels.
  static constexpr CGFloat componentSpacing = 5;
  // A finger that moves less than this far has tapped.
  static constexpr CGFloat tapSlop = 6;

  Ref<UIPickerView> initWithFrame(CGRect frame);

  Weak<UIPickerViewDataSource> dataSource() const { return dataSource_; }
  void setDataSource(const Weak<UIPickerViewDataSource>& dataSource);
  Weak<UIPickerViewDelegate> delegate() const { return delegate_; }
  void setDelegate(const Weak<UIPickerViewDelegate>& delegate);
  bool showsSelectionIndicator() const { return showsSelectionIndicator_; }
  void setShowsSelectionIndicator(bool shows);

  // The counts as last read from the data source (read at the first need and on reloads).
  NSInteger numberOfComponents();
  NSInteger numberOfRowsInComponent(NSInteger component);
  // Reads every count again and asks for every row in sight again; a selection beyond the new
  // rows moves to the last row.
  void reloadAllComponents();
  void reloadComponent(NSInteger component);
  // Animations are instant here; the delegate hears nothing.
  void selectRowInComponentAnimated(NSInteger row, NSInteger component, bool animated);
  // -1 for a wheel without rows or a component that does not exist.
  NSInteger selectedRowInComponent(NSInteger component);
  // The width of the wheel and the height of its rows.
  CGSize rowSizeForComponent(NSInteger component);
  // The view showing the row, while the row is in sight; nil otherwise.
  Ref<UIView> viewForRowForComponent(NSInteger row, NSInteger component);

  // What a user's spin that comes to rest on the row does: the row is selected and the delegate
  // hears of it when it differs from the row selected before. Answers whether the row exists.
  bool settleUserSpinOnRowInComponent(NSInteger row, NSInteger component);
  // The text a row shows: its title, else the text of the first label in its view; "" for none.
  std::string textOfRowInComponent(NSInteger row, NSInteger component);

  void layoutSubviews() override;
  // Every touch inside the picker spins its wheels; the rows take none.
  Ref<UIView> hitTestWithEvent(CGPoint point, UIEvent* event) override;
  void touchesBegan(const UITouchSet& touches, UIEvent* event) override;
  void touchesMoved(const UITouchSet& touches, UIEvent* event) override;
  void touchesEnded(const UITouchSet& touches, UIEvent* event) override;
  void touchesCancelled(const UITouchSet& touches, UIEvent* event) override;
  // One "wheel" entry per wheel: its number from 0, a space, and the text of its selected row.
  std::vector<UIViewScriptText> scriptTexts() const override;

 protected:
  void setUp() override;

 private:
  struct Wheel {
    NSInteger rows = 0;
    NSInteger selected = -1;
    // The row at the middle line, fractional while a finger spins the wheel.
    double position = 0;
    Ref<UIView> column;
    std::map<NSInteger, Ref<UIView>> shown;
    std::vector<Ref<UIView>> reusable;
  };
  void loadIfNeeded();
  void readRowCount(Wheel& wheel, NSInteger component);
  // Hands every row view of the wheel back for reuse.
  void releaseRowViews(Wheel& wheel);
  Ref<UIView> makeRowView(NSInteger row, NSInteger component, const Ref<UIView>& reusing);
  CGFloat rowHeight(NSInteger component);
  std::vector<CGFloat> componentWidths();
  // The wheel under a point of the picker's bounds, or -1.
  NSInteger componentAtPoint(CGPoint point);
  void layoutWheel(Wheel& wheel, NSInteger component, CGRect frame);

  Weak<UIPickerViewDataSource> dataSource_;
  Weak<UIPickerViewDelegate> delegate_;
  bool showsSelectionIndicator_ = false;
  bool loaded_ = false;
  std::vector<Wheel> wheels_;
  Ref<UIView> indicator_;
  // The finger spinning a wheel.
  struct Spin {
    NSInteger component = -1;
    CGPoint start;
    double startPosition = 0;
    bool moved = false;
  };
  std::optional<Spin> spin_;
};
