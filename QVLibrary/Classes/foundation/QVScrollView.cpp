/*
 * Measures content by growing one rectangle from zero over the subviews' frames, so a lone subview
 * at (10, 20) sized 30 by 40 gives 40 by 60.
 */
#include "QVLibrary/Classes/foundation/QVScrollView.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIColor.h"

NS_REGISTER_CLASS(QVScrollView);

Ref<QVScrollView> QVScrollView::initWithFrame(CGRect frame) {
  if (!super::initWithFrame(frame)) return nullptr;
  setBackgroundColor(UIColor::clearColor());
  return self<QVScrollView>();
}

CGSize QVScrollView::contentSizeThatFits() const {
  CGRect all = CGRectZero;
  for (const auto& v : subviews()) all = CGRectUnion(all, v->frame());
  return all.size;
}
