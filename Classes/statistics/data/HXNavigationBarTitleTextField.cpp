/*
 * Gives the text field its whole look once, at creation, choosing the background picture and the
 * text colour by whether the system has the iOS 7 look.
 */
#include "Classes/statistics/data/HXNavigationBarTitleTextField.h"

#include "Classes/calculator/UIImage_HXAdditions.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIColor.h"
#include "QVLibrary/Classes/foundation/UIButton_QVAdditions.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"
#include "QVLibrary/Classes/foundation/UITextField_QVAdditions.h"

NS_REGISTER_CLASS(HXNavigationBarTitleTextField);

Ref<HXNavigationBarTitleTextField> HXNavigationBarTitleTextField::initWithFrame(CGRect frame) {
  // The superclass may fail to set up the view; nothing is configured then and the caller gets
  // null.
  if (!super::initWithFrame(frame)) return nullptr;
  setTextColor(UIColor::whiteColor());
  bool modern = UIDevice_QVAdditions::qvIOS7();
  auto background = UIImage_HXAdditions::hxImageNamed(modern ? "constantBackground-iOS7" : "constantBackground-iOS6");
  // The rounded ends keep their shape however wide the title grows.
  setBackground(UIImage_QVAdditions::qvResizableImageWithCapInsets(background, UIEdgeInsetsMake(10, 15, 10, 15)));
  auto me = self<HXNavigationBarTitleTextField>();
  UITextField_QVAdditions::qvDisableUnwantedFunctionality(me);
  setContentVerticalAlignment(UIControlContentVerticalAlignmentCenter);
  setContentHorizontalAlignment(UIControlContentHorizontalAlignmentCenter);
  setTextAlignment(NSTextAlignmentCenter);
  setReturnKeyType(UIReturnKeyDone);
  // Replaces the white set above, so black text goes with the iOS 7 background and white stays
  // with the iOS 6 one.
  if (modern) setTextColor(UIColor::blackColor());
  return me;
}
