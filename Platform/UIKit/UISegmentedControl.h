#pragma once
// A row of equal segments, each with a title, of which at most one is selected: the platform's
// flat style, a rounded tinted border with thin dividers, the selected segment filled with the tint
// and its title in white. A tap on another segment selects it and sends value-changed; setting the
// selection from code sends nothing. Each title is a label of its own, so that scripts find a
// segment by its title.

#include <string>
#include <vector>

#include "Platform/UIKit/UIControl.h"

class UILabel;
class UIColor;

// The selected index while no segment is selected.
inline constexpr NSInteger UISegmentedControlNoSegment = -1;

enum UISegmentedControlStyle : long {
  UISegmentedControlStylePlain = 0,
  UISegmentedControlStyleBordered = 1,
  UISegmentedControlStyleBar = 2,
};

class UISegmentedControl : public UIControl {
  NS_CLASS(UISegmentedControl, UIControl)
 public:
  static constexpr CGFloat kDefaultHeight = 29;

  Ref<UISegmentedControl> init() { return initWithItems({}); }
  // Sized to fit its titles.
  Ref<UISegmentedControl> initWithItems(const std::vector<std::string>& items);

  NSUInteger numberOfSegments() const { return titles_.size(); }
  // Empty past the last segment.
  std::string titleForSegmentAtIndex(NSUInteger segment) const;
  void setTitleForSegmentAtIndex(const std::string& title, NSUInteger segment);
  NSInteger selectedSegmentIndex() const { return selected_; }
  // An index outside the segments selects none.
  void setSelectedSegmentIndex(NSInteger index);
  // Kept for callers; every style draws alike here.
  UISegmentedControlStyle segmentedControlStyle() const { return style_; }
  void setSegmentedControlStyle(UISegmentedControlStyle style) { style_ = style; }
  // The border's, the dividers' and the selection's colour; the platform's blue when unset.
  Ref<UIColor> tintColor() const;
  void setTintColor(const Ref<UIColor>& color);

  // The segment's rectangle in the bounds: the width shared equally.
  CGRect rectForSegmentAtIndex(NSUInteger segment) const;
  // The segment under a point of the bounds, or UISegmentedControlNoSegment.
  NSInteger segmentAtPoint(CGPoint point) const;

  CGSize sizeThatFits(CGSize size) const override;
  void layoutSubviews() override;
  void endTrackingWithTouch(const Ref<UITouch>& touch, UIEvent* event) override;
  void drawRect(CGRect rect) override;
  // "segments", the selected index, a space and the titles joined by "|".
  std::vector<UIViewScriptText> scriptTexts() const override;

 protected:
  void setUp() override;

 private:
  void updateLabels();
  std::vector<std::string> titles_;
  std::vector<Ref<UILabel>> labels_;
  NSInteger selected_ = UISegmentedControlNoSegment;
  UISegmentedControlStyle style_ = UISegmentedControlStylePlain;
  Ref<UIColor> tintColor_;
};
