/*
 * Builds a one-label placeholder view; the label starts at the view's bounds, and its flexible
 * width and height keep it filling the view when that is resized.
 */
#include "QVLibrary/Classes/foundation/QVStandInScreen.h"

#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UILabel.h"

namespace QVStandInScreen {

std::string textForTitle(const std::string& title) { return title + ": not built yet"; }

Ref<UIView> viewWithTitle(const std::string& title, CGRect frame) {
  auto view = alloc<UIView>()->initWithFrame(frame);
  view->setBackgroundColor(UIColor::whiteColor());
  auto label = alloc<UILabel>()->initWithFrame(view->bounds());
  label->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
  label->setTextAlignment(NSTextAlignmentCenter);
  // Zero means no line limit, so a long title can wrap instead of being cut to one line.
  label->setNumberOfLines(0);
  label->setFont(UIFont::systemFontOfSize(17));
  label->setText(textForTitle(title));
  view->addSubview(label);
  return view;
}

}  // namespace QVStandInScreen
