/*
 * Keeps the parent of a child view or label identical to its superview, so no separate parent
 * pointer can go stale. Both setParent methods share one move routine. The tap-removable view
 * builds on the plain child view and adds a recognizer whose action takes the view out of the
 * tree.
 */
#include "QVLibrary/Classes/foundation/QVChildView.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIColor.h"

NS_REGISTER_CLASS(QVChildView);
NS_REGISTER_CLASS(QVChildLabel);
NS_REGISTER_CLASS(QVRemoveOnTapChildView);

void QVMoveViewToParent(UIView& view, const Ref<NSObject>& parent) {
  auto target = cast<UIView>(parent);
  // Returning here also leaves the view's place among its siblings unchanged.
  if (target == view.superview()) return;
  // The superview may hold the last reference, so this one keeps the view alive between removal
  // and adding.
  auto keep = view.self<UIView>();
  view.removeFromSuperview();
  if (target) target->addSubview(keep);
}

Ref<QVChildView> QVChildView::initWithParent(const Ref<UIView>& parent) {
  if (!super::initWithFrame(CGRectZero)) return nullptr;
  setParent(parent);
  setAutoresizesSubviews(false);
  return self<QVChildView>();
}

void QVChildView::setParent(const Ref<NSObject>& parent) { QVMoveViewToParent(*this, parent); }

Ref<QVChildLabel> QVChildLabel::initWithParent(const Ref<UIView>& parent) {
  if (!super::initWithFrame(CGRectZero)) return nullptr;
  if (parent) parent->addSubview(self<UIView>());
  setBackgroundColor(UIColor::clearColor());
  return self<QVChildLabel>();
}

void QVChildLabel::setParent(const Ref<NSObject>& parent) { QVMoveViewToParent(*this, parent); }

QVRemoveOnTapChildView::~QVRemoveOnTapChildView() = default;

Ref<QVRemoveOnTapChildView> QVRemoveOnTapChildView::initWithParent(const Ref<UIView>& parent) {
  if (!super::initWithParent(parent)) return nullptr;
  setUserInteractionEnabled(true);
  tapRecognizer_ = alloc<UITapGestureRecognizer>();
  tapRecognizer_->init();
  // The view owns the recognizer, which owns this closure; a strong capture would form a cycle and
  // keep the view from being freed.
  Weak<QVRemoveOnTapChildView> weak = self<QVRemoveOnTapChildView>();
  tapRecognizer_->addTargetAction(self<NSObject>(), [weak](const Ref<UIGestureRecognizer>& r) {
    if (auto v = weak.lock()) v->wasTapped(r);
  });
  tapRecognizer_->setDelegate(self<QVRemoveOnTapChildView>());
  addGestureRecognizer(tapRecognizer_);
  return self<QVRemoveOnTapChildView>();
}

void QVRemoveOnTapChildView::wasTapped(const Ref<UIGestureRecognizer>&) { removeFromSuperview(); }
