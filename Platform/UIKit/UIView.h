#pragma once
// The view tree: geometry (frame, bounds, centre, transform), the order of subviews, coordinate
// conversion, hit testing, layout and display passes. A view's frame is derived from its centre,
// bounds size and transform, as the platform keeps it.

#include <functional>
#include <string>
#include <vector>

#include "Platform/CoreGraphics/CGGeometry.h"
#include "Platform/UIKit/UIGeometry.h"
#include "Platform/UIKit/UIResponder.h"

class UIColor;
class UIWindow;
class UIViewController;
class UIGestureRecognizer;
class CALayer;
class CGContext;
using CGContextRef = Ref<CGContext>;

enum UIViewAutoresizing : unsigned long {
  UIViewAutoresizingNone = 0,
  UIViewAutoresizingFlexibleLeftMargin = 1 << 0,
  UIViewAutoresizingFlexibleWidth = 1 << 1,
  UIViewAutoresizingFlexibleRightMargin = 1 << 2,
  UIViewAutoresizingFlexibleTopMargin = 1 << 3,
  UIViewAutoresizingFlexibleHeight = 1 << 4,
  UIViewAutoresizingFlexibleBottomMargin = 1 << 5,
};

enum UIViewContentMode : long {
  UIViewContentModeScaleToFill = 0,
  UIViewContentModeScaleAspectFit = 1,
  UIViewContentModeScaleAspectFill = 2,
  UIViewContentModeRedraw = 3,
  UIViewContentModeCenter = 4,
  UIViewContentModeTop = 5,
  UIViewContentModeBottom = 6,
  UIViewContentModeLeft = 7,
  UIViewContentModeRight = 8,
  UIViewContentModeTopLeft = 9,
  UIViewContentModeTopRight = 10,
  UIViewContentModeBottomLeft = 11,
  UIViewContentModeBottomRight = 12,
};

// What scripts read of a view (the offscreen host's dump-views and the commands that find views by
// their text): a kind ("label", "button", "key", "field", "image", ...) with its text, and the
// colour of that text where it has one.
struct UIViewScriptText {
  std::string kind = "-";
  std::string text;
  Ref<UIColor> color;
};

class UIView : public UIResponder {
  NS_CLASS(UIView, UIResponder)
 public:
  UIView();
  ~UIView() override;

  Ref<UIView> init() { return initWithFrame(CGRectZero); }
  Ref<UIView> initWithFrame(CGRect frame);

  // Geometry.
  CGRect frame() const;
  virtual void setFrame(CGRect frame);
  CGRect bounds() const { return bounds_; }
  virtual void setBounds(CGRect bounds);
  CGPoint center() const { return center_; }
  void setCenter(CGPoint center);
  CGAffineTransform transform() const { return transform_; }
  void setTransform(CGAffineTransform transform);

  // Appearance and interaction.
  bool isHidden() const { return hidden_; }
  void setHidden(bool hidden);
  CGFloat alpha() const { return alpha_; }
  void setAlpha(CGFloat alpha);
  Ref<UIColor> backgroundColor() const { return backgroundColor_; }
  virtual void setBackgroundColor(const Ref<UIColor>& color);
  bool clipsToBounds() const { return clipsToBounds_; }
  void setClipsToBounds(bool clips);
  bool isOpaque() const { return opaque_; }
  void setOpaque(bool opaque) { opaque_ = opaque; }
  bool clearsContextBeforeDrawing() const { return clearsContextBeforeDrawing_; }
  void setClearsContextBeforeDrawing(bool clears) { clearsContextBeforeDrawing_ = clears; }
  UIViewContentMode contentMode() const { return contentMode_; }
  void setContentMode(UIViewContentMode mode) { contentMode_ = mode; }
  bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
  void setUserInteractionEnabled(bool enabled) { userInteractionEnabled_ = enabled; }
  bool isMultipleTouchEnabled() const { return multipleTouchEnabled_; }
  void setMultipleTouchEnabled(bool enabled) { multipleTouchEnabled_ = enabled; }
  NSInteger tag() const { return tag_; }
  void setTag(NSInteger tag) { tag_ = tag; }
  unsigned long autoresizingMask() const { return autoresizingMask_; }
  void setAutoresizingMask(unsigned long mask) { autoresizingMask_ = mask; }
  bool autoresizesSubviews() const { return autoresizesSubviews_; }
  void setAutoresizesSubviews(bool autoresizes) { autoresizesSubviews_ = autoresizes; }
  UIEdgeInsets layoutMargins() const { return layoutMargins_; }
  void setLayoutMargins(UIEdgeInsets margins) { layoutMargins_ = margins; }
  bool preservesSuperviewLayoutMargins() const { return preservesSuperviewLayoutMargins_; }
  void setPreservesSuperviewLayoutMargins(bool preserves) { preservesSuperviewLayoutMargins_ = preserves; }
  // Accessibility texts; empty means not set.
  std::string accessibilityLabel() const { return accessibilityLabel_; }
  void setAccessibilityLabel(std::string s) { accessibilityLabel_ = std::move(s); }
  std::string accessibilityHint() const { return accessibilityHint_; }
  void setAccessibilityHint(std::string s) { accessibilityHint_ = std::move(s); }
  std::string accessibilityValue() const { return accessibilityValue_; }
  void setAccessibilityValue(std::string s) { accessibilityValue_ = std::move(s); }
  std::string accessibilityIdentifier() const { return accessibilityIdentifier_; }
  void setAccessibilityIdentifier(std::string s) { accessibilityIdentifier_ = std::move(s); }

  // The tree.
  Ref<UIView> superview() const { return superview_.lock(); }
  const std::vector<Ref<UIView>>& subviews() const { return subviews_; }
  virtual Ref<UIWindow> window() const;
  void addSubview(const Ref<UIView>& view);
  void insertSubviewAtIndex(const Ref<UIView>& view, NSInteger index);
  void insertSubviewAboveSubview(const Ref<UIView>& view, const Ref<UIView>& sibling);
  void insertSubviewBelowSubview(const Ref<UIView>& view, const Ref<UIView>& sibling);
  void exchangeSubviewAtIndexWithSubviewAtIndex(NSInteger i, NSInteger j);
  virtual void removeFromSuperview();
  void bringSubviewToFront(const Ref<UIView>& view);
  void sendSubviewToBack(const Ref<UIView>& view);
  bool isDescendantOfView(const Ref<UIView>& view) const;
  Ref<UIView> viewWithTag(NSInteger tag);

  // Notifications of tree changes, for subclasses.
  virtual void willMoveToSuperview(const Ref<UIView>&) {}
  virtual void didMoveToSuperview() {}
  virtual void willMoveToWindow(const Ref<UIWindow>&) {}
  virtual void didMoveToWindow() {}
  virtual void didAddSubview(const Ref<UIView>&) {}
  virtual void willRemoveSubview(const Ref<UIView>&) {}

  // Coordinates: between any two views through transforms and scrolled bounds; nil means the window
  // (or, for a view outside any window, the root of its tree).
  CGPoint convertPointToView(CGPoint point, const Ref<UIView>& view) const;
  CGPoint convertPointFromView(CGPoint point, const Ref<UIView>& view) const;
  CGRect convertRectToView(CGRect rect, const Ref<UIView>& view) const;
  CGRect convertRectFromView(CGRect rect, const Ref<UIView>& view) const;

  // Layout: setNeedsLayout marks, layoutIfNeeded runs layoutSubviews once for every mark, top down.
  void setNeedsLayout();
  void layoutIfNeeded();
  virtual void layoutSubviews();
  bool needsLayout() const { return needsLayout_; }

  // Display: the rectangle (in own coordinates) waiting to be redrawn, and drawing inside it.
  // While a view's drawRect: runs, changes to that view's subtree (subviews added, removed or
  // moved, their contents set, the layout requests these raise) mark nothing dirty: the pass
  // renders the subtree as it stands when drawRect: returns. A view that replaces its labels as
  // it draws is thus drawn once, not again and again.
  void setNeedsDisplay();
  void setNeedsDisplayInRect(CGRect rect);
  // The rectangle not yet redrawn, CGRectNull when nothing waits.
  CGRect needsDisplayRect() const { return dirtyRect_; }
  virtual void drawRect(CGRect rect);
  void clearNeedsDisplay() { dirtyRect_ = CGRectNull; }

  // Sizing.
  virtual CGSize sizeThatFits(CGSize size) const;
  void sizeToFit();

  // Hit testing.
  virtual Ref<UIView> hitTestWithEvent(CGPoint point, UIEvent* event);
  virtual bool pointInsideWithEvent(CGPoint point, UIEvent* event) const;

  // Gesture recognisers, held strongly by their view.
  void addGestureRecognizer(const Ref<UIGestureRecognizer>& recognizer);
  void removeGestureRecognizer(const Ref<UIGestureRecognizer>& recognizer);
  const std::vector<Ref<UIGestureRecognizer>>& gestureRecognizers() const { return gestureRecognizers_; }
  virtual bool gestureRecognizerShouldBegin(const Ref<UIGestureRecognizer>&) { return true; }

  // The layer that carries the drawing properties (corner radius, border).
  Ref<CALayer> layer() const;

  // A view takes first responder only while it is in a window, and gives it up when it leaves.
  bool becomeFirstResponder() override;

  // The responder chain: the controller whose view this is, else the superview.
  Ref<UIResponder> nextResponder() const override;
  Ref<UIViewController> owningViewController() const { return owningViewController_.lock(); }
  void setOwningViewController(const Ref<UIViewController>& controller) { owningViewController_ = controller; }

  // Animation blocks run at once: this system's animations are instant.
  static void animateWithDuration(double duration, const std::function<void()>& animations,
                                  const std::function<void(bool)>& completion = nullptr);
  static void animateWithDurationDelayOptions(double duration, double delay, unsigned long options,
                                              const std::function<void()>& animations,
                                              const std::function<void(bool)>& completion = nullptr);
  // The older form: the changes made between begin and commit are one named animation, instant
  // here like the blocks above.
  static void beginAnimationsContext(const std::string& animationID, void* context);
  static void commitAnimations();

  std::string description() const override;

  // What scripts read of this view: one entry for most views (the kind "-" and no text for a view
  // that shows none); a view of several parts, such as a picker's wheels, one entry per part. A
  // view class that shows a text or a value overrides this.
  virtual std::vector<UIViewScriptText> scriptTexts() const { return {UIViewScriptText{}}; }

  // Process-wide hook called whenever some view needs layout or display, so that the application can
  // schedule a pass; unset until the application installs it.
  static void setUpdateRequestHandler(std::function<void()> handler);

  // Drawing of the whole subtree into a context set up in this view's superview's coordinates.
  // `region` is the area to draw, in this view's own coordinates.
  virtual void renderInContext(const CGContextRef& context, CGRect region);

 protected:
  // Called once by initWithFrame, after the frame is set: subclasses set up their subviews here,
  // calling their base's setUp first.
  virtual void setUp() {}
  // Draws what lies behind drawRect: the background and the layer's decorations.
  virtual void drawBackground(const CGContextRef& context, CGRect rect);
  // The part of the subtree drawn after this view's own content.
  virtual void renderSubviews(const CGContextRef& context, CGRect region);
  // Marks the area the view covers in its window as needing redrawing.
  void invalidateAreaInWindow() const;
  // Marks the view as the one whose drawRect: runs, for the scope's lifetime.
  class DrawingScope {
   public:
    explicit DrawingScope(const UIView& view);
    ~DrawingScope();
    DrawingScope(const DrawingScope&) = delete;
    DrawingScope& operator=(const DrawingScope&) = delete;

   private:
    const UIView* previous_;
  };
  // Whether this view is, or lies inside, the view whose drawRect: is running.
  bool isInSubtreeBeingDrawn() const;

 private:
  friend class UIWindow;
  void setSuperviewInternal(const Ref<UIView>& superview);
  void insertSubviewInternal(const Ref<UIView>& view, std::size_t index);
  void removeSubviewInternal(UIView* view);
  void notifyMovedToWindow(const Ref<UIWindow>& oldWindow, const Ref<UIWindow>& newWindow);
  void notifyWillMoveToWindow(const Ref<UIWindow>& newWindow);
  void boundsSizeChanged(CGSize oldSize);
  void autoresizeSubview(const Ref<UIView>& subview, CGSize oldSize, CGSize newSize);
  // Affine map from this view's coordinates into its superview's.
  CGAffineTransform transformToSuperview() const;
  // Affine map from this view's coordinates into the root of its tree.
  CGAffineTransform transformToRoot() const;
  Ref<UIView> rootView() const;
  static void requestUpdate();

  CGPoint center_;
  CGRect bounds_;
  CGAffineTransform transform_ = CGAffineTransformIdentity;
  bool hidden_ = false;
  CGFloat alpha_ = 1;
  Ref<UIColor> backgroundColor_;
  bool clipsToBounds_ = false;
  bool opaque_ = true;
  bool clearsContextBeforeDrawing_ = true;
  UIViewContentMode contentMode_ = UIViewContentModeScaleToFill;
  bool userInteractionEnabled_ = true;
  bool multipleTouchEnabled_ = false;
  NSInteger tag_ = 0;
  unsigned long autoresizingMask_ = UIViewAutoresizingNone;
  bool autoresizesSubviews_ = true;
  UIEdgeInsets layoutMargins_{8, 8, 8, 8};
  bool preservesSuperviewLayoutMargins_ = false;
  std::string accessibilityLabel_, accessibilityHint_, accessibilityValue_, accessibilityIdentifier_;

  Weak<UIView> superview_;
  std::vector<Ref<UIView>> subviews_;
  std::vector<Ref<UIGestureRecognizer>> gestureRecognizers_;
  Weak<UIViewController> owningViewController_;
  mutable Ref<CALayer> layer_;

  bool needsLayout_ = true;
  CGRect dirtyRect_ = CGRectNull;
};
