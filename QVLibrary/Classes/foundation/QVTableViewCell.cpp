/*
 * Both initialisers build on the superclass's one and then clear margins; neither calls the other,
 * so a change to one does not reach the other.
 */
#include "QVLibrary/Classes/foundation/QVTableViewCell.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "QVLibrary/Classes/foundation/UIView_QVAdditions.h"

NS_REGISTER_CLASS(QVTableViewCell);

Ref<QVTableViewCell> QVTableViewCell::initWithStyleReuseIdentifier(UITableViewCellStyle style,
                                                                   const std::string& reuseIdentifier) {
  if (!super::initWithStyleReuseIdentifier(style, reuseIdentifier)) return nullptr;
  UIView_QVAdditions::qvZeroLayoutMargins(self<UIView>());
  UIView_QVAdditions::qvZeroLayoutMargins(contentView());
  return self<QVTableViewCell>();
}

Ref<QVTableViewCell> QVTableViewCell::initWithReuseIdentifier(const std::string& reuseIdentifier) {
  // Going to super rather than to this class's own initialiser is what leaves the content view's
  // margins untouched.
  if (!super::initWithStyleReuseIdentifier(UITableViewCellStyleDefault, reuseIdentifier)) return nullptr;
  UIView_QVAdditions::qvZeroLayoutMargins(self<UIView>());
  return self<QVTableViewCell>();
}
