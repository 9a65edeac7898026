/*
 * Builds and lays out a table row. Setters store a value and then either change the affected
 * subviews at once or request layout. Everything positional is worked out in layoutSubviews, which
 * first asks accessoryFrame how much room the right edge needs and then fits the content view,
 * image and labels into what is left. Selection and highlight are separate flags that meet in
 * updateSelectionAppearance. The label arrangement depends on the style, which must be known
 * before setUp creates the labels.
 */
#include "Platform/UIKit/UITableViewCell.h"

#include <algorithm>

#include "Platform/CoreGraphics/CGContext.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIButton.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UIGraphics.h"
#include "Platform/UIKit/UIImage.h"
#include "Platform/UIKit/UIImageView.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UIScreen.h"

NS_REGISTER_CLASS(UITableViewCell);

namespace {
// The platform's row margins: text starts 15 points in, an accessory ends 15 points from the edge.
constexpr CGFloat kMargin = 15;
// These sizes are used twice, by sizeFor to reserve room and by drawRect to place the strokes, so
// both follow when one changes. The checkmark is the exception: its points are written out for a
// 14 by 11 box and must be edited by hand.
constexpr CGFloat kChevronWidth = 8, kChevronHeight = 13;
constexpr CGFloat kCheckmarkWidth = 14, kCheckmarkHeight = 11;
constexpr CGFloat kInfoDiameter = 22;
constexpr CGFloat kAccessoryGap = 10;

// Draws the built-in accessories.
class UITableViewCellAccessory : public UIView {
  NS_CLASS(UITableViewCellAccessory, UIView)
 public:
  // Must be set before drawing, since drawRect and scriptTexts both branch on it. It is a plain
  // field, so changing it does not ask for a redraw; updateAccessory makes a new view instead.
  UITableViewCellAccessoryType type = UITableViewCellAccessoryNone;

  // Static so that accessoryFrame can ask for a size from the type alone. The combined accessory
  // is the circle, a margin and the chevron side by side: 22 + 15 + 8 = 45 points wide and 22
  // high. Unlisted types take no room.
  static CGSize sizeFor(UITableViewCellAccessoryType type) {
    switch (type) {
      case UITableViewCellAccessoryDisclosureIndicator: return {kChevronWidth, kChevronHeight};
      case UITableViewCellAccessoryCheckmark: return {kCheckmarkWidth, kCheckmarkHeight};
      case UITableViewCellAccessoryDetailButton: return {kInfoDiameter, kInfoDiameter};
      case UITableViewCellAccessoryDetailDisclosureButton:
        return {kInfoDiameter + kMargin + kChevronWidth, kInfoDiameter};
      default: return {0, 0};
    }
  }

  // Both info-button types report the same "detail" text, so the chevron of the combined one is
  // not told apart here. An unlisted type still returns one entry, left at its defaults, rather
  // than an empty list.
  std::vector<UIViewScriptText> scriptTexts() const override {
    switch (type) {
      case UITableViewCellAccessoryDisclosureIndicator: return {{"accessory", "disclosure", nullptr}};
      case UITableViewCellAccessoryCheckmark: return {{"accessory", "checkmark", nullptr}};
      case UITableViewCellAccessoryDetailButton:
      case UITableViewCellAccessoryDetailDisclosureButton: return {{"accessory", "detail", nullptr}};
      default: return {UIViewScriptText{}};
    }
  }

  void drawRect(CGRect) override {
    auto c = UIGraphicsGetCurrentContext();
    if (!c) return;
    CGSize size = bounds().size;
    // Width, cap, join and colours are changed below, so the state is saved here and restored at
    // the end to keep them from reaching later drawing in the same context.
    CGContextSaveGState(c);
    CGContextSetLineWidth(c, 2);
    CGContextSetLineCap(c, kCGLineCapRound);
    CGContextSetLineJoin(c, kCGLineJoinRound);
    if (type == UITableViewCellAccessoryDisclosureIndicator || type == UITableViewCellAccessoryDetailDisclosureButton) {
      // The chevron is placed from the right edge, so the same code serves both types: in an
      // 8-point view it starts at x = 0, in the 45-point combined view at x = 37, clear of the
      // circle.
      CGFloat x = size.width - kChevronWidth, y = (size.height - kChevronHeight) / 2;
      CGContextSetStrokeColorWithColor(c, UITableViewCell::defaultSeparatorColor()->CGColor());
      CGContextBeginPath(c);
      CGContextMoveToPoint(c, x + 1, y + 1);
      CGContextAddLineToPoint(c, x + kChevronWidth - 1.5, y + kChevronHeight / 2);
      CGContextAddLineToPoint(c, x + 1, y + kChevronHeight - 1);
      CGContextStrokePath(c);
    }
    if (type == UITableViewCellAccessoryCheckmark) {
      CGContextSetStrokeColorWithColor(c, UIButton::defaultTintColor()->CGColor());
      CGContextBeginPath(c);
      // The points stay a point inside the 14 by 11 box, because a 2-point stroke spreads one
      // point to each side of its path and would otherwise be cut off at the edges.
      CGContextMoveToPoint(c, 1, 6);
      CGContextAddLineToPoint(c, 5, 10);
      CGContextAddLineToPoint(c, 13, 1);
      CGContextStrokePath(c);
    }
    if (type == UITableViewCellAccessoryDetailButton || type == UITableViewCellAccessoryDetailDisclosureButton) {
      // The circle is pulled in by a point on each side so its outline stays within the view. At a
      // height of 22 it spans 1 to 21 with its centre at (11, 11), which puts the dot at y = 5 and
      // the stem from 9 to 17.
      CGRect circle = CGRectMake(1, (size.height - kInfoDiameter) / 2 + 1, kInfoDiameter - 2, kInfoDiameter - 2);
      CGContextSetLineWidth(c, 1);
      CGContextSetStrokeColorWithColor(c, UIButton::defaultTintColor()->CGColor());
      CGContextSetFillColorWithColor(c, UIButton::defaultTintColor()->CGColor());
      CGContextStrokeEllipseInRect(c, circle);
      CGFloat cx = CGRectGetMidX(circle), cy = CGRectGetMidY(circle);
      // The "i": a dot over a stem.
      CGContextFillEllipseInRect(c, CGRectMake(cx - 1.25, cy - 6, 2.5, 2.5));
      CGContextFillRect(c, CGRectMake(cx - 1, cy - 2, 2, 8));
    }
    CGContextRestoreGState(c);
  }
};
}  // namespace

Ref<UIColor> UITableViewCell::defaultSeparatorColor() {
  // Created on the first call and shared by later ones. The disclosure chevron is stroked with
  // this colour too, so a change here shows in both places.
  static Ref<UIColor> color = UIColor::colorWithRedGreenBlueAlpha(200 / 255.0, 199 / 255.0, 204 / 255.0, 1);
  return color;
}

Ref<UIColor> UITableViewCell::selectedBackgroundColor() {
  static Ref<UIColor> color = UIColor::colorWithWhiteAlpha(217 / 255.0, 1);
  return color;
}

Ref<UITableViewCell> UITableViewCell::initWithFrame(CGRect frame) {
  if (!super::initWithFrame(frame)) return nullptr;
  return self<UITableViewCell>();
}

Ref<UITableViewCell> UITableViewCell::initWithStyleReuseIdentifier(UITableViewCellStyle style,
                                                                   const std::string& reuseIdentifier) {
  // The style has to be stored before initWithFrame, because setUp reads it to decide whether a
  // detail label exists and how the labels look. Setting it afterwards would leave layoutSubviews
  // using a detail label that was never made.
  style_ = style;
  reuseIdentifier_ = reuseIdentifier;
  return initWithFrame(CGRectMake(0, 0, 320, 44));
}

// Creates the subviews from back to front: selection background, content view, separator. The
// other methods use these without null checks, so they must all exist once this returns. The
// detail label alone is optional, and stays null in the default style.
void UITableViewCell::setUp() {
  UIView::setUp();
  setBackgroundColor(UIColor::whiteColor());
  setClipsToBounds(true);
  defaultSelectedBackground_ = alloc<UIView>()->initWithFrame(bounds());
  defaultSelectedBackground_->setBackgroundColor(selectedBackgroundColor());
  // Hidden until updateSelectionAppearance finds the row selected or highlighted.
  defaultSelectedBackground_->setHidden(true);
  addSubview(defaultSelectedBackground_);
  contentView_ = alloc<UIView>()->initWithFrame(bounds());
  addSubview(contentView_);
  imageView_ = alloc<UIImageView>()->initWithFrame(CGRectZero);
  textLabel_ = alloc<UILabel>()->initWithFrame(CGRectZero);
  textLabel_->setHighlightedTextColor(UIColor::blackColor());
  contentView_->addSubview(imageView_);
  contentView_->addSubview(textLabel_);
  if (style_ != UITableViewCellStyleDefault) {
    detailTextLabel_ = alloc<UILabel>()->initWithFrame(CGRectZero);
    switch (style_) {
      case UITableViewCellStyleValue1:
        detailTextLabel_->setTextColor(UIColor::colorWithWhiteAlpha(142 / 255.0, 1));
        detailTextLabel_->setTextAlignment(NSTextAlignmentRight);
        break;
      case UITableViewCellStyleValue2:
        textLabel_->setFont(UIFont::boldSystemFontOfSize(12));
        textLabel_->setTextColor(UIButton::defaultTintColor());
        textLabel_->setTextAlignment(NSTextAlignmentRight);
        detailTextLabel_->setFont(UIFont::systemFontOfSize(15));
        break;
      default: detailTextLabel_->setFont(UIFont::systemFontOfSize(12)); break;
    }
    contentView_->addSubview(detailTextLabel_);
  }
  separatorView_ = alloc<UIView>()->initWithFrame(CGRectZero);
  separatorView_->setBackgroundColor(defaultSeparatorColor());
  addSubview(separatorView_);
}

void UITableViewCell::setAccessoryType(UITableViewCellAccessoryType type) {
  if (type == accessoryType_) return;
  accessoryType_ = type;
  updateAccessory();
}

// Passing null drops the custom view, and updateAccessory then brings back the built-in accessory
// for the type still stored in accessoryType_.
void UITableViewCell::setAccessoryView(const Ref<UIView>& view) {
  if (view == accessoryView_) return;
  if (accessoryView_) accessoryView_->removeFromSuperview();
  accessoryView_ = view;
  updateAccessory();
}

// Rebuilds the accessory from scratch. A custom view wins over the type, so at most one of the two
// is attached. The old built-in view is always dropped first, or switching from a chevron to a
// checkmark would leave both in the cell.
void UITableViewCell::updateAccessory() {
  if (builtInAccessory_) {
    builtInAccessory_->removeFromSuperview();
    builtInAccessory_.reset();
  }
  if (accessoryView_) {
    addSubview(accessoryView_);
  } else if (accessoryType_ != UITableViewCellAccessoryNone) {
    auto a = alloc<UITableViewCellAccessory>();
    a->type = accessoryType_;
    a->initWithFrame(CGRectZero);
    a->setOpaque(false);
    // The drawn accessory takes no touches itself, even when it shows an info button; they go to
    // the cell. hasDetailButton and accessoryFrame let a caller work out whether a touch landed on
    // the button.
    a->setUserInteractionEnabled(false);
    builtInAccessory_ = a;
    addSubview(a);
  }
  setNeedsLayout();
}

bool UITableViewCell::hasDetailButton() const {
  // A custom view hides the built-in button, so the stored type counts only without one.
  return !accessoryView_ && (accessoryType_ == UITableViewCellAccessoryDetailButton ||
                             accessoryType_ == UITableViewCellAccessoryDetailDisclosureButton);
}

CGRect UITableViewCell::accessoryFrame() const {
  CGSize size = CGSizeZero;
  if (accessoryView_) {
    size = accessoryView_->frame().size;
  } else if (builtInAccessory_) {
    size = UITableViewCellAccessory::sizeFor(accessoryType_);
  } else {
    return CGRectZero;
  }
  CGRect b = bounds();
  // Centred vertically and held 15 points from the right edge. For a 320 by 44 cell with a chevron
  // this gives x = 320 - 15 - 8 = 297 and y = (44 - 13) / 2 = 15.5.
  return CGRectMake(b.size.width - kMargin - size.width, (b.size.height - size.height) / 2, size.width, size.height);
}

void UITableViewCell::setBackgroundView(const Ref<UIView>& view) {
  if (backgroundView_) backgroundView_->removeFromSuperview();
  backgroundView_ = view;
  // Index 0 puts it behind the selection backgrounds, which would otherwise be covered while the
  // row is selected.
  if (view) insertSubviewAtIndex(view, 0);
  setNeedsLayout();
}

void UITableViewCell::setSelectedBackgroundView(const Ref<UIView>& view) {
  if (selectedBackgroundView_) selectedBackgroundView_->removeFromSuperview();
  selectedBackgroundView_ = view;
  // Goes just above the backmost background, and so stays below the content view.
  // updateSelectionAppearance then hides or shows it to match the current state.
  if (view) insertSubviewAboveSubview(view, backgroundView_ ? backgroundView_ : defaultSelectedBackground_);
  updateSelectionAppearance();
  setNeedsLayout();
}

// The second argument is not used, so the change shows at once. Repeating the current value does
// nothing.
void UITableViewCell::setSelectedAnimated(bool selected, bool) {
  if (selected == selected_) return;
  selected_ = selected;
  updateSelectionAppearance();
}

void UITableViewCell::setHighlightedAnimated(bool highlighted, bool) {
  if (highlighted == highlighted_) return;
  highlighted_ = highlighted;
  updateSelectionAppearance();
}

// Selected and highlighted look the same, and either is enough, so ending a highlight leaves a
// selected row grey. A selection style of none suppresses the look without touching the flags.
void UITableViewCell::updateSelectionAppearance() {
  bool shown = (selected_ || highlighted_) && selectionStyle_ != UITableViewCellSelectionStyleNone;
  auto background = selectedBackgroundView_ ? selectedBackgroundView_ : defaultSelectedBackground_;
  // Hidden first and then shown again if it is the one chosen, so the default grey never shows
  // together with a custom background.
  defaultSelectedBackground_->setHidden(true);
  background->setHidden(!shown);
  // The content lets the selection colour show through.
  contentView_->setBackgroundColor(nullptr);
  textLabel_->setHighlighted(shown);
  if (detailTextLabel_) detailTextLabel_->setHighlighted(shown);
  imageView_->setHighlighted(shown);
  setNeedsDisplay();
}

void UITableViewCell::setSeparatorInset(UIEdgeInsets inset) {
  separatorInset_ = inset;
  setNeedsLayout();
}

void UITableViewCell::setSeparatorAppearance(UITableViewCellSeparatorStyle style, const Ref<UIColor>& color) {
  separatorStyle_ = style;
  separatorView_->setBackgroundColor(color ? color : defaultSeparatorColor());
  separatorView_->setHidden(style == UITableViewCellSeparatorStyleNone);
}

void UITableViewCell::setIndentationLevel(NSInteger level) {
  indentationLevel_ = level;
  setNeedsLayout();
}

// Clears only selection and highlight, through the virtual setters so that subclass overrides run.
// Text, image and accessory keep the previous row's values until they are set again.
void UITableViewCell::prepareForReuse() {
  setSelected(false);
  setHighlighted(false);
}

void UITableViewCell::layoutSubviews() {
  CGRect b = bounds();
  if (backgroundView_) backgroundView_->setFrame(b);
  defaultSelectedBackground_->setFrame(b);
  if (selectedBackgroundView_) selectedBackgroundView_->setFrame(b);
  CGRect accessory = accessoryFrame();
  // With an accessory the content stops 10 points before it: a chevron at x = 297 leaves 287
  // points. A custom accessory of zero width takes nothing from the content.
  CGFloat contentWidth = accessory.size.width > 0 ? accessory.origin.x - kAccessoryGap : b.size.width;
  contentView_->setFrame(CGRectMake(0, 0, std::max(0.0, contentWidth), b.size.height));
  if (accessoryView_) accessoryView_->setFrame(accessory);
  if (builtInAccessory_) builtInAccessory_->setFrame(accessory);

  CGRect content = contentView_->bounds();
  CGFloat left = kMargin + indentationLevel_ * indentationWidth_;
  // The 15-point right margin applies only when the content reaches the cell's edge; beside an
  // accessory the gap is already taken off. In a 320-point cell the text runs from 15 to 305, or
  // from 15 to 287 with a chevron.
  CGFloat right = content.size.width - (accessory.size.width > 0 ? 0 : kMargin);
  if (auto image = imageView_->image()) {
    CGSize s = image->size();
    imageView_->setFrame(CGRectMake(left, (content.size.height - s.height) / 2, s.width, s.height));
    left += s.width + kMargin;
  } else {
    imageView_->setFrame(CGRectZero);
  }
  CGFloat width = std::max(0.0, right - left);
  CGFloat h = content.size.height;
  switch (style_) {
    case UITableViewCellStyleDefault: textLabel_->setFrame(CGRectMake(left, 0, width, h)); break;
    case UITableViewCellStyleValue1: {
      CGSize detail = detailTextLabel_->text().empty() ? CGSizeZero : detailTextLabel_->sizeThatFits(CGSizeZero);
      CGSize text = textLabel_->sizeThatFits(CGSizeZero);
      // The detail label is served first and the main label gets the remainder. With 290 points
      // and a 60-point detail the text may take 290 - 60 - 7.5 = 222.5. An empty detail gives up
      // the gap as well.
      CGFloat detailWidth = std::min(detail.width, width);
      CGFloat textWidth =
          std::min(text.width, std::max(0.0, width - detailWidth - (detailWidth > 0 ? kMargin / 2 : 0)));
      textLabel_->setFrame(CGRectMake(left, 0, textWidth, h));
      detailTextLabel_->setFrame(CGRectMake(right - detailWidth, 0, detailWidth, h));
      break;
    }
    case UITableViewCellStyleValue2: {
      // The label column is fixed at 67 points, narrower only if the row is. With left = 15 and
      // width = 290 the detail starts at 15 + 67 + 6 = 88 and is 217 wide.
      CGFloat labelWidth = std::min(width, 67.0);
      textLabel_->setFrame(CGRectMake(left, 0, labelWidth, h));
      detailTextLabel_->setFrame(CGRectMake(left + labelWidth + 6, 0, std::max(0.0, width - labelWidth - 6), h));
      break;
    }
    case UITableViewCellStyleSubtitle: {
      CGFloat th = textLabel_->sizeThatFits(CGSizeZero).height;
      CGFloat dh = detailTextLabel_->text().empty() ? 0 : detailTextLabel_->sizeThatFits(CGSizeZero).height;
      // The two lines are centred as one block. With heights 20 and 14 in a 44-point row the title
      // starts at 5 and the detail at 25; an empty detail counts as 0, which centres the title
      // alone.
      CGFloat top = (h - th - dh) / 2;
      textLabel_->setFrame(CGRectMake(left, top, width, th));
      detailTextLabel_->setFrame(CGRectMake(left, top + th, width, dh));
      break;
    }
  }
  // One device pixel thick.
  CGFloat hairline = 1 / UIScreen::mainScreen()->scale();
  separatorView_->setFrame(CGRectMake(separatorInset_.left, b.size.height - hairline,
                                      std::max(0.0, b.size.width - separatorInset_.left - separatorInset_.right),
                                      hairline));
  // Accessories and custom views are added after setUp and would land on top of the separator, so
  // it is raised on each layout.
  bringSubviewToFront(separatorView_);
}
