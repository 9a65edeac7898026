/*
 * Builds the button with a zero frame, so it has no size until someone lays it out, and adds it to
 * the parent when there is one.
 */
#include "QVLibrary/Classes/foundation/QVParamTextButton.h"
#include "Platform/Foundation/NSClassRegistry.h"

NS_REGISTER_CLASS(QVParamTextButton);

Ref<QVParamTextButton> QVParamTextButton::initWithParentParamText(const Ref<UIView>& parent,
                                                                  const std::string& paramText) {
  if (!super::initWithFrame(CGRectZero)) return nullptr;
  // Set before the button joins its parent, so that code run by addSubview already finds the text.
  paramText_ = paramText;
  if (parent) parent->addSubview(self<UIView>());
  return self<QVParamTextButton>();
}
