/*
 * Provides the plain container view and a variant that responds to taps. Both are built through
 * the common container setup; the variant then attaches a recogniser whose action calls the
 * virtual pressed method, so a subclass only has to override that.
 */
#include "QVLibrary/Classes/layout/containers/QVContainerView.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UITapGestureRecognizer.h"
#include "QVLibrary/Classes/layout/containers/QVContainerViewFactory.h"

NS_REGISTER_CLASS(QVContainerView);
NS_REGISTER_CLASS(QVContainerButtonView);
QV_REGISTER_CONTAINER_VIEW_CLASS(QVContainerView);
QV_REGISTER_CONTAINER_VIEW_CLASS(QVContainerButtonView);

Ref<QVContainerView> QVContainerView::initWithParentDictionary(const Ref<NSObject>& parent,
                                                               const Ref<NSDictionary>& dictionary) {
  if (!super::init()) return nullptr;
  setupWithParentDictionary(parent, dictionary);
  return self<QVContainerView>();
}

void QVContainerView::setupWithParentDictionary(const Ref<NSObject>& parent, const Ref<NSDictionary>& dictionary) {
  QVContainerViewFactory::setupContainerViewWithParentDictionary(self<UIView>(), parent, dictionary);
}

// The parent, frame and background colour are left as they are; only the dictionary and the
// children go.
void QVContainerView::qvReset() {
  setCreationDictionary(nullptr);
  subviewArray().clear();
  // The children are taken into a local first, because removeFromSuperview changes the view's own
  // list during the loop.
  const auto children = subviews();
  for (const auto& child : children) child->removeFromSuperview();
}

Ref<QVContainerButtonView> QVContainerButtonView::initWithParentDictionary(const Ref<NSObject>& parent,
                                                                           const Ref<NSDictionary>& dictionary) {
  if (!super::initWithParentDictionary(parent, dictionary)) return nullptr;
  addTapRecognizer();
  return self<QVContainerButtonView>();
}

// Each call attaches a further recogniser, and the initialiser has already made one call.
void QVContainerButtonView::addTapRecognizer() {
  const auto tap = alloc<UITapGestureRecognizer>();
  tap->init();
  // The view holds the recogniser and the recogniser holds this action, so a strong reference here
  // would keep the view alive through a cycle.
  const Weak<QVContainerButtonView> weak = self<QVContainerButtonView>();
  tap->addTargetAction(self<NSObject>(), [weak](const Ref<UIGestureRecognizer>& recognizer) {
    if (const auto view = weak.lock()) view->pressed(recognizer);
  });
  addGestureRecognizer(tap);
}

void QVContainerButtonView::pressed(const Ref<UIGestureRecognizer>&) {}
