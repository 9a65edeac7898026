/*
 * Keeps a tree of views whose frames and coordinate conversions are worked out on demand from
 * bounds, centre and transform. A change marks the affected area dirty in the window and asks the
 * host for an update through one shared handler, while layout is only flagged and runs later in
 * layoutIfNeeded. A parent holds its subviews strongly and a child points back weakly, so the
 * window is found by walking up. Subviews are ordered back to front, which hit testing reads in
 * reverse. Moves within the tree call the will hooks before the links change and the did hooks
 * after.
 */
#include "Platform/UIKit/UIView.h"

#include <algorithm>
#include <cstdio>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIGestureRecognizer.h"
#include "Platform/UIKit/UIViewController.h"
#include "Platform/UIKit/UIWindow.h"

NS_REGISTER_CLASS(UIResponder);
NS_REGISTER_CLASS(UIView);

namespace {
// Being local to the function, the handler is built on first use, whatever the order in which
// other static objects are set up.
std::function<void()>& updateRequestHandler() {
  static std::function<void()> handler;
  return handler;
}

// %g drops trailing zeros, so 10.0 gives "10" and 0.5 gives "0.5", but it keeps six significant
// digits: 1234567 gives "1.23457e+06".
std::string formatNumber(CGFloat v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", v);
  return buffer;
}
}  // namespace

UIView::UIView() = default;
UIView::~UIView() = default;

Ref<UIView> UIView::initWithFrame(CGRect frame) {
  if (!super::init()) return nullptr;
  // The frame's origin goes into the centre alone, and the bounds start at zero. Both are set
  // before setUp so that a subclass can already rely on its size there.
  bounds_ = CGRectMake(0, 0, frame.size.width, frame.size.height);
  center_ = CGPointMake(CGRectGetMidX(frame), CGRectGetMidY(frame));
  setUp();
  return self<UIView>();
}

void UIView::setUpdateRequestHandler(std::function<void()> handler) { updateRequestHandler() = std::move(handler); }

// Does nothing until a handler has been set, so views can be built and changed without a host.
void UIView::requestUpdate() {
  if (updateRequestHandler()) updateRequestHandler()();
}

// MARK: geometry

CGRect UIView::frame() const {
  // The rectangle is built around zero so that the transform turns or scales it about the view's
  // centre. Bounds of 100 by 50 centred at (60, 45) give a frame of (10, 20, 100, 50); turned by
  // 90 degrees they give (35, -5, 50, 100).
  CGRect r = CGRectMake(-bounds_.size.width / 2, -bounds_.size.height / 2, bounds_.size.width, bounds_.size.height);
  if (!CGAffineTransformIsIdentity(transform_)) r = CGRectApplyAffineTransform(r, transform_);
  return CGRectOffset(r, center_.x, center_.y);
}

void UIView::setFrame(CGRect frame) {
  // The area is marked before and after the change: first where the view was, so that what lay
  // beneath is drawn again, then where it is now.
  invalidateAreaInWindow();
  CGSize oldSize = bounds_.size;
  center_ = CGPointMake(frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2);
  bounds_.size = frame.size;
  if (!CGSizeEqualToSize(oldSize, bounds_.size)) boundsSizeChanged(oldSize);
  invalidateAreaInWindow();
}

void UIView::setBounds(CGRect bounds) {
  // The origin counts as a change too: moving it shifts the content and the subviews without
  // resizing anything, so the area is redrawn but no layout is asked for.
  if (CGRectEqualToRect(bounds, bounds_) && bounds.origin == bounds_.origin) return;
  invalidateAreaInWindow();
  CGSize oldSize = bounds_.size;
  bounds_ = bounds;
  if (!CGSizeEqualToSize(oldSize, bounds_.size)) boundsSizeChanged(oldSize);
  invalidateAreaInWindow();
}

void UIView::setCenter(CGPoint center) {
  if (center == center_) return;
  invalidateAreaInWindow();
  center_ = center;
  invalidateAreaInWindow();
}

void UIView::setTransform(CGAffineTransform transform) {
  if (transform == transform_) return;
  invalidateAreaInWindow();
  transform_ = transform;
  invalidateAreaInWindow();
}

// Expects bounds_ to hold the new size already. Subviews are autoresized at once while layout is
// only flagged, so a later layoutSubviews starts from the autoresized frames and has the last
// word.
void UIView::boundsSizeChanged(CGSize oldSize) {
  setNeedsLayout();
  if (autoresizesSubviews_) {
    // Works on a copy, as resizing a child runs code that could change the list during the loop.
    auto children = subviews_;
    for (const auto& child : children) autoresizeSubview(child, oldSize, bounds_.size);
  }
  if (contentMode_ == UIViewContentModeRedraw) setNeedsDisplay();
}

// Shares the change of the container's side among the flexible parts of one axis.
void UIView::autoresizeSubview(const Ref<UIView>& subview, CGSize oldSize, CGSize newSize) {
  unsigned long mask = subview->autoresizingMask();
  if (mask == UIViewAutoresizingNone) return;
  CGRect f = subview->frame();
  auto share = [](CGFloat delta, bool leading, bool size, bool trailing, CGFloat& origin, CGFloat& length) {
    // A side that grows from 100 to 160 with a flexible leading margin and a flexible size has two
    // parts, so the origin moves by 30 and the length grows by 30. A flexible trailing margin
    // takes its share without any change to the frame.
    int parts = int(leading) + int(size) + int(trailing);
    if (parts == 0 || delta == 0) return;
    CGFloat each = delta / parts;
    if (leading) origin += each;
    if (size) length += each;
  };
  share(newSize.width - oldSize.width, mask & UIViewAutoresizingFlexibleLeftMargin,
        mask & UIViewAutoresizingFlexibleWidth, mask & UIViewAutoresizingFlexibleRightMargin, f.origin.x, f.size.width);
  share(newSize.height - oldSize.height, mask & UIViewAutoresizingFlexibleTopMargin,
        mask & UIViewAutoresizingFlexibleHeight, mask & UIViewAutoresizingFlexibleBottomMargin, f.origin.y,
        f.size.height);
  // Setting the frame passes a size change on to the subview's own children, so autoresizing runs
  // down the tree.
  subview->setFrame(f);
}

// MARK: appearance

void UIView::setHidden(bool hidden) {
  if (hidden == hidden_) return;
  invalidateAreaInWindow();
  hidden_ = hidden;
  invalidateAreaInWindow();
}

void UIView::setAlpha(CGFloat alpha) {
  // Clamping comes before the comparison, so setting 1.5 on an opaque view counts as no change.
  alpha = std::clamp(alpha, 0.0, 1.0);
  if (alpha == alpha_) return;
  alpha_ = alpha;
  invalidateAreaInWindow();
}

void UIView::setBackgroundColor(const Ref<UIColor>& color) {
  backgroundColor_ = color;
  setNeedsDisplay();
}

void UIView::setClipsToBounds(bool clips) {
  if (clips == clipsToBounds_) return;
  invalidateAreaInWindow();
  clipsToBounds_ = clips;
}

// MARK: the tree

Ref<UIWindow> UIView::window() const {
  // The search starts at the superview, so a window at the root gets null for itself. Callers that
  // may run on a window check for that case separately.
  auto view = superview();
  while (view) {
    if (auto w = cast<UIWindow>(view)) return w;
    view = view->superview();
  }
  return nullptr;
}

void UIView::addSubview(const Ref<UIView>& view) {
  if (!view) return;
  insertSubviewAtIndex(view, static_cast<NSInteger>(subviews_.size()));
}

void UIView::insertSubviewAtIndex(const Ref<UIView>& view, NSInteger index) {
  // A view can't go into itself or into one of its own descendants; that would close a loop, and
  // the walks up the tree would not end.
  if (!view || view.get() == this || isDescendantOfView(view)) return;
  NSInteger count = static_cast<NSInteger>(subviews_.size());
  // The index counts places after the view has been taken out. With three subviews, moving one of
  // them allows 0 to 2, while a newcomer may go to 0 to 3.
  if (view->superview().get() == this) count -= 1;
  index = std::clamp<NSInteger>(index, 0, count);
  insertSubviewInternal(view, static_cast<std::size_t>(index));
}

void UIView::insertSubviewAboveSubview(const Ref<UIView>& view, const Ref<UIView>& sibling) {
  if (!view) return;
  auto it = std::find(subviews_.begin(), subviews_.end(), sibling);
  if (!sibling || it == subviews_.end()) return addSubview(view);
  NSInteger index = it - subviews_.begin() + 1;
  // When the view is already a sibling below, removing it shifts the target down by one.
  auto own = std::find(subviews_.begin(), subviews_.end(), view);
  // With A, B, C and A going above C, the index is 3 and drops to 2; once A is out, inserting at 2
  // gives B, C, A.
  if (own != subviews_.end() && own < it) index -= 1;
  insertSubviewAtIndex(view, index);
}

void UIView::insertSubviewBelowSubview(const Ref<UIView>& view, const Ref<UIView>& sibling) {
  if (!view) return;
  auto it = std::find(subviews_.begin(), subviews_.end(), sibling);
  if (!sibling || it == subviews_.end()) return addSubview(view);
  NSInteger index = it - subviews_.begin();
  auto own = std::find(subviews_.begin(), subviews_.end(), view);
  // With A, B, C and A going below C, the index drops from 2 to 1, which gives B, A, C.
  if (own != subviews_.end() && own < it) index -= 1;
  insertSubviewAtIndex(view, index);
}

void UIView::exchangeSubviewAtIndexWithSubviewAtIndex(NSInteger i, NSInteger j) {
  NSInteger n = static_cast<NSInteger>(subviews_.size());
  if (i < 0 || j < 0 || i >= n || j >= n || i == j) return;
  std::swap(subviews_[i], subviews_[j]);
  subviews_[i]->invalidateAreaInWindow();
  subviews_[j]->invalidateAreaInWindow();
}

void UIView::insertSubviewInternal(const Ref<UIView>& view, std::size_t index) {
  // Holds the view while its old superview lets go of what may be the last other reference.
  Ref<UIView> keep = view;
  auto me = self<UIView>();
  auto oldSuperview = view->superview();
  // A reorder within the same parent sends no move hooks, since neither the superview nor the
  // window changes.
  if (oldSuperview.get() == this) {
    // Only the order changes.
    view->invalidateAreaInWindow();
    subviews_.erase(std::find(subviews_.begin(), subviews_.end(), view));
    // The index is limited after the erase, which lets bringSubviewToFront pass the full count and
    // still land at the end.
    subviews_.insert(subviews_.begin() + static_cast<long>(std::min(index, subviews_.size())), view);
    view->invalidateAreaInWindow();
    return;
  }
  // Both windows are looked up before the links change, because the old one can't be found once
  // the view has left its tree. They decide whether the window hooks run: a move between parents
  // in the same window skips them.
  auto oldWindow = view->window();
  auto newWindow = cast<UIWindow>(me) ? cast<UIWindow>(me) : window();
  view->willMoveToSuperview(me);
  if (oldWindow != newWindow) view->notifyWillMoveToWindow(newWindow);
  if (oldSuperview) {
    // Must come before the removal, while the path from the view up to its old window still
    // exists.
    view->invalidateAreaInWindow();
    oldSuperview->willRemoveSubview(view);
    oldSuperview->removeSubviewInternal(view.get());
  }
  subviews_.insert(subviews_.begin() + static_cast<long>(std::min(index, subviews_.size())), view);
  view->superview_ = me;
  view->didMoveToSuperview();
  if (oldWindow != newWindow) view->notifyMovedToWindow(oldWindow, newWindow);
  didAddSubview(view);
  view->setNeedsLayout();
  view->invalidateAreaInWindow();
}

void UIView::removeSubviewInternal(UIView* view) {
  auto it = std::find_if(subviews_.begin(), subviews_.end(), [view](const Ref<UIView>& v) { return v.get() == view; });
  if (it != subviews_.end()) subviews_.erase(it);
}

void UIView::removeFromSuperview() {
  auto parent = superview();
  if (!parent) return;
  // The parent may hold the last reference, and erasing it would otherwise destroy the view in the
  // middle of this method.
  auto keep = self<UIView>();
  invalidateAreaInWindow();
  // Read while the view is still linked; a view that was in no window gets the superview hooks but
  // not the window ones.
  auto oldWindow = window();
  willMoveToSuperview(nullptr);
  if (oldWindow) notifyWillMoveToWindow(nullptr);
  parent->willRemoveSubview(keep);
  parent->removeSubviewInternal(this);
  superview_.reset();
  didMoveToSuperview();
  if (oldWindow) notifyMovedToWindow(oldWindow, nullptr);
}

bool UIView::becomeFirstResponder() {
  // A view outside a window is refused, in step with notifyWillMoveToWindow, which takes first
  // responder away when a view leaves its window.
  if (!window()) return false;
  return UIResponder::becomeFirstResponder();
}

void UIView::notifyWillMoveToWindow(const Ref<UIWindow>& newWindow) {
  if (!newWindow && isFirstResponder()) {
    // A view that refuses to resign still loses first responder with its window.
    if (!resignFirstResponder()) UIResponder::resignFirstResponder();
  }
  willMoveToWindow(newWindow);
  // The view hears first, then its children. The list is copied after the hook, so subviews the
  // hook adds are told too, and later changes don't disturb the loop.
  auto children = subviews_;
  for (const auto& child : children) child->notifyWillMoveToWindow(newWindow);
}

void UIView::notifyMovedToWindow(const Ref<UIWindow>& oldWindow, const Ref<UIWindow>& newWindow) {
  didMoveToWindow();
  (void)oldWindow;
  (void)newWindow;
  auto children = subviews_;
  for (const auto& child : children) child->notifyMovedToWindow(oldWindow, newWindow);
}

void UIView::bringSubviewToFront(const Ref<UIView>& view) {
  if (!view || view->superview().get() != this) return;
  insertSubviewInternal(view, subviews_.size());
}

void UIView::sendSubviewToBack(const Ref<UIView>& view) {
  if (!view || view->superview().get() != this) return;
  insertSubviewInternal(view, 0);
}

bool UIView::isDescendantOfView(const Ref<UIView>& view) const {
  if (!view) return false;
  // The walk starts at the view itself, so a view counts as its own descendant.
  for (const UIView* v = this; v; v = v->superview_.lock().get()) {
    if (v == view.get()) return true;
  }
  return false;
}

// Searches depth first, starting with this view: a match deep inside an earlier subview wins over
// a later direct subview.
Ref<UIView> UIView::viewWithTag(NSInteger tag) {
  if (tag_ == tag) return self<UIView>();
  for (const auto& child : subviews_) {
    if (auto found = child->viewWithTag(tag)) return found;
  }
  return nullptr;
}

// MARK: coordinates

CGAffineTransform UIView::transformToSuperview() const {
  // Moves the middle of the bounds to zero, applies the transform there, then moves to the centre.
  // With bounds (0, 0, 100, 50) and centre (60, 45), the point (0, 0) becomes (-50, -25), then
  // (10, 20). A bounds origin of (0, 30) would shift the content up by 30.
  CGAffineTransform toCentre = CGAffineTransformMakeTranslation(-(bounds_.origin.x + bounds_.size.width / 2),
                                                                -(bounds_.origin.y + bounds_.size.height / 2));
  CGAffineTransform t = CGAffineTransformConcat(toCentre, transform_);
  return CGAffineTransformConcat(t, CGAffineTransformMakeTranslation(center_.x, center_.y));
}

CGAffineTransform UIView::transformToRoot() const {
  CGAffineTransform t = CGAffineTransformIdentity;
  const UIView* v = this;
  // Stops below the root, whose own placement is left out: the result is in the root's
  // coordinates, and for the root itself it is the identity.
  for (auto parent = v->superview(); parent; parent = parent->superview()) {
    t = CGAffineTransformConcat(t, v->transformToSuperview());
    v = parent.get();
  }
  return t;
}

Ref<UIView> UIView::rootView() const {
  auto root = std::const_pointer_cast<UIView>(self<UIView>());
  while (auto parent = root->superview()) root = parent;
  return root;
}

CGPoint UIView::convertPointToView(CGPoint point, const Ref<UIView>& view) const {
  return CGPointApplyAffineTransform(point, [&] {
    auto root = rootView();
    auto target = view ? view : root;
    auto targetRoot = target->rootView();
    CGAffineTransform mine = transformToRoot();
    // Goes up to the shared root and down again by the inverse. From a view at (10, 20) to one at
    // (5, 5), both untransformed in the root, the point (1, 2) becomes (11, 22) and then (6, 17).
    if (targetRoot == root) return CGAffineTransformConcat(mine, CGAffineTransformInvert(target->transformToRoot()));
    // Separate trees meet on the screen, where each root is placed by its own frame.
    CGAffineTransform a = CGAffineTransformConcat(mine, root->transformToSuperview());
    CGAffineTransform b = CGAffineTransformConcat(target->transformToRoot(), targetRoot->transformToSuperview());
    return CGAffineTransformConcat(a, CGAffineTransformInvert(b));
  }());
}

CGPoint UIView::convertPointFromView(CGPoint point, const Ref<UIView>& view) const {
  // A null view means the root of this view's tree, as it does in convertPointToView.
  auto source = view ? view : rootView();
  return source->convertPointToView(point, std::const_pointer_cast<UIView>(self<UIView>()));
}

CGRect UIView::convertRectToView(CGRect rect, const Ref<UIView>& view) const {
  // Converts all four corners and takes the box around them, since a rotation can make any corner
  // the outermost. The result may therefore be larger than the turned rectangle itself.
  CGPoint corners[4] = {rect.origin,
                        {rect.origin.x + rect.size.width, rect.origin.y},
                        {rect.origin.x, rect.origin.y + rect.size.height},
                        {rect.origin.x + rect.size.width, rect.origin.y + rect.size.height}};
  CGFloat minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
  for (CGPoint c : corners) {
    CGPoint p = convertPointToView(c, view);
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
  return CGRectMake(minX, minY, maxX - minX, maxY - minY);
}

CGRect UIView::convertRectFromView(CGRect rect, const Ref<UIView>& view) const {
  auto source = view ? view : rootView();
  return source->convertRectToView(rect, std::const_pointer_cast<UIView>(self<UIView>()));
}

// MARK: layout and display

void UIView::setNeedsLayout() {
  needsLayout_ = true;
  if (!isInSubtreeBeingDrawn()) requestUpdate();
}

void UIView::layoutIfNeeded() {
  auto keep = self<UIView>();
  if (needsLayout_) {
    // Cleared before the work, so a setNeedsLayout made during layout survives for a later pass
    // instead of being wiped out.
    needsLayout_ = false;
    auto controller = owningViewController();
    if (controller) controller->viewWillLayoutSubviews();
    layoutSubviews();
    if (controller) controller->viewDidLayoutSubviews();
  }
  // Taken after layoutSubviews, so subviews it created are laid out in the same pass. Children are
  // visited even when this view needed no layout, as one deeper down may.
  auto children = subviews_;
  for (const auto& child : children) child->layoutIfNeeded();
}

void UIView::layoutSubviews() {}

void UIView::setNeedsDisplay() { setNeedsDisplayInRect(bounds_); }

void UIView::setNeedsDisplayInRect(CGRect rect) {
  // The dirty area only grows here, and it is recorded even during drawing. What drawing skips is
  // the window and the request, so a drawRect that touches its own view or subviews does not ask
  // for another update each time.
  dirtyRect_ = CGRectUnion(dirtyRect_, rect);
  if (isInSubtreeBeingDrawn()) return;
  if (auto w = window()) w->addDirtyRect(convertRectToView(rect, w));
  requestUpdate();
}

namespace {
// The view whose drawRect: is running, if any.
const UIView*& viewBeingDrawn() {
  static const UIView* view = nullptr;
  return view;
}
}  // namespace

// Remembers the view drawn before and puts it back at the end, so scopes can nest. Scopes must end
// in the reverse order of their start, as they do when kept as locals.
UIView::DrawingScope::DrawingScope(const UIView& view) : previous_(viewBeingDrawn()) { viewBeingDrawn() = &view; }
UIView::DrawingScope::~DrawingScope() { viewBeingDrawn() = previous_; }

bool UIView::isInSubtreeBeingDrawn() const {
  const UIView* drawing = viewBeingDrawn();
  if (!drawing) return false;
  for (const UIView* v = this; v; v = v->superview_.lock().get())
    if (v == drawing) return true;
  return false;
}

void UIView::drawRect(CGRect) {}

void UIView::invalidateAreaInWindow() const {
  if (isInSubtreeBeingDrawn()) return;
  auto w = window();
  // Outside a window there is nothing to repaint; a window itself passes and becomes its own
  // target on the next line.
  if (!w && !cast<const UIWindow>(self<UIView>())) return;
  if (!w) w = std::const_pointer_cast<UIWindow>(cast<const UIWindow>(self<UIView>()));
  // The view's own area and that of subviews it does not clip.
  std::function<CGRect(const UIView&)> coverage = [&](const UIView& v) {
    CGRect area = v.bounds_;
    if (!v.clipsToBounds_) {
      for (const auto& child : v.subviews_) {
        CGRect c = coverage(*child);
        // Each child's area is brought into its parent's coordinates on the way up. An unclipped
        // view 100 wide with a child 50 wide at x = 90 covers 140, while a clipping view stops at
        // its own bounds.
        if (!CGRectIsNull(c)) area = CGRectUnion(area, CGRectApplyAffineTransform(c, child->transformToSuperview()));
      }
    }
    return area;
  };
  w->addDirtyRect(convertRectToView(coverage(*this), w));
  requestUpdate();
}

// MARK: sizing and hit testing

CGSize UIView::sizeThatFits(CGSize) const { return bounds_.size; }

// The frame's top left corner stays in place. The base sizeThatFits returns the current size, so
// nothing moves unless a subclass overrides it.
void UIView::sizeToFit() {
  CGSize size = sizeThatFits(bounds_.size);
  CGRect f = frame();
  setFrame(CGRectMake(f.origin.x, f.origin.y, size.width, size.height));
}

Ref<UIView> UIView::hitTestWithEvent(CGPoint point, UIEvent* event) {
  if (hidden_ || !userInteractionEnabled_ || alpha_ < 0.01) return nullptr;
  // The check on this view comes before its children, so a subview that reaches outside gets no
  // touches there, even where it isn't clipped.
  if (!pointInsideWithEvent(point, event)) return nullptr;
  auto children = subviews_;
  // Goes from the last subview, which lies in front, to the first, and the deepest hit wins. With
  // no hit among the children, the view itself takes the touch.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    CGPoint inChild = CGPointApplyAffineTransform(point, CGAffineTransformInvert((*it)->transformToSuperview()));
    if (auto hit = (*it)->hitTestWithEvent(inChild, event)) return hit;
  }
  return self<UIView>();
}

bool UIView::pointInsideWithEvent(CGPoint point, UIEvent*) const { return CGRectContainsPoint(bounds_, point); }

// MARK: gestures, responders, animation, description

void UIView::addGestureRecognizer(const Ref<UIGestureRecognizer>& recognizer) {
  if (!recognizer) return;
  // A recognizer belongs to one view at a time, so it leaves the old one first. Adding it again to
  // the same view makes no second entry.
  if (auto old = recognizer->view()) {
    if (old.get() != this) old->removeGestureRecognizer(recognizer);
  }
  if (std::find(gestureRecognizers_.begin(), gestureRecognizers_.end(), recognizer) == gestureRecognizers_.end())
    gestureRecognizers_.push_back(recognizer);
  recognizer->setViewInternal(self<UIView>());
}

void UIView::removeGestureRecognizer(const Ref<UIGestureRecognizer>& recognizer) {
  auto it = std::find(gestureRecognizers_.begin(), gestureRecognizers_.end(), recognizer);
  if (it == gestureRecognizers_.end()) return;
  // Keeps the recognizer alive past the erase, so that its view can still be cleared.
  Ref<UIGestureRecognizer> keep = *it;
  gestureRecognizers_.erase(it);
  keep->setViewInternal(nullptr);
}

Ref<UIResponder> UIView::nextResponder() const {
  // The controller of a view comes ahead of the superview, so it sees events before they go
  // further up the tree.
  if (auto controller = owningViewController_.lock()) return controller;
  return superview();
}

void UIView::animateWithDuration(double, const std::function<void()>& animations,
                                 const std::function<void(bool)>& completion) {
  // The changes take effect at once, and the completion runs with true before this call returns.
  // Callers can't count on any time passing between the two.
  if (animations) animations();
  if (completion) completion(true);
}

void UIView::animateWithDurationDelayOptions(double duration, double, unsigned long,
                                             const std::function<void()>& animations,
                                             const std::function<void(bool)>& completion) {
  animateWithDuration(duration, animations, completion);
}

void UIView::beginAnimationsContext(const std::string&, void*) {}

void UIView::commitAnimations() {}

std::string UIView::description() const {
  char address[32];
  std::snprintf(address, sizeof address, "%p", static_cast<const void*>(this));
  CGRect f = frame();
  std::string text = "<" + className() + ": " + address + "; frame = (" + formatNumber(f.origin.x) + " " +
                     formatNumber(f.origin.y) + "; " + formatNumber(f.size.width) + " " + formatNumber(f.size.height) +
                     ")";
  if (tag_ != 0) text += "; tag = " + std::to_string(tag_);
  if (hidden_) text += "; hidden = YES";
  if (!userInteractionEnabled_) text += "; userInteractionEnabled = NO";
  return text + ">";
}
