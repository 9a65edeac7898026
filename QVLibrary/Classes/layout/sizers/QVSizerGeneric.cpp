/*
 * Supplies the default measuring that other sizers build on. sizeOfObject first finds a sheet
 * through stylesheetForObject, then passes object and sheet to sizeOfObjectWithStyleSheet, which
 * asks the virtual width and height methods. The static class operations start one step earlier,
 * by asking the object for its own sizer. The sheet helpers at the end take a null sheet, so the
 * measuring methods need no test of their own.
 */
#include "QVLibrary/Classes/layout/sizers/QVSizerGeneric.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIFont.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"
#include "QVLibrary/Classes/layout/QVChild.h"
#include "QVLibrary/Classes/layout/QVStyleSheet.h"

NS_REGISTER_CLASS(QVSizerGeneric);

Ref<QVSizerGeneric> QVSizerGeneric::init() {
  super::init();
  return self<QVSizerGeneric>();
}

CGSize QVSizerGeneric::classSizeOfObject(const Ref<NSObject>& object) {
  auto* sizable = dynamic_cast<QVSizable*>(object.get());
  const auto sizer = sizable ? sizable->sizer() : nullptr;
  // The sizer looks for the sheet itself here, while the variant below passes on the caller's.
  // Zero is also a possible measured size, so it does not prove that there was no sizer.
  return sizer ? sizer->sizeOfObject(object) : CGSizeZero;
}

CGSize QVSizerGeneric::classSizeOfObjectWithStyleSheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet) {
  auto* sizable = dynamic_cast<QVSizable*>(object.get());
  const auto sizer = sizable ? sizable->sizer() : nullptr;
  return sizer ? sizer->sizeOfObjectWithStyleSheet(object, sheet) : CGSizeZero;
}

CGSize QVSizerGeneric::sizeOfObjectWithStyleSheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet) {
  // A subclass whose width or height is derived from this method must override it too, as
  // QVSizerWithAbstractCache does; otherwise the calls would never end.
  return CGSizeMake(widthOfObjectWithStyleSheet(object, sheet), heightOfObjectWithStyleSheet(object, sheet));
}

CGFloat QVSizerGeneric::widthOfObjectWithStyleSheet(const Ref<NSObject>&, const Ref<QVStyleSheet>& sheet) {
  const UIEdgeInsets m = marginsOfSheet(sheet);
  // Margins of 8 on the left and 12 on the right give a width of 20, whatever the object holds.
  return m.left + m.right;
}

CGFloat QVSizerGeneric::heightOfObjectWithStyleSheet(const Ref<NSObject>&, const Ref<QVStyleSheet>& sheet) {
  const UIEdgeInsets m = marginsOfSheet(sheet);
  return m.top + m.bottom;
}

// Begins with the object itself, which need not be sizable; each parent must be. If an object has
// no sheet but its sizable parent has one, the first turn moves up and the second returns the
// parent's sheet. If that parent is not sizable, the answer is null even when a sheet exists
// further up.
Ref<QVStyleSheet> QVSizerGeneric::stylesheetForObject(const Ref<NSObject>& object) {
  Ref<NSObject> current = object;
  while (current) {
    if (auto* styled = dynamic_cast<QVStyled*>(current.get())) {
      if (auto sheet = styled->stylesheet()) return sheet;
    }
    // The search stops at the first parent that is not sizable.
    auto* child = dynamic_cast<QVChildProtocol*>(current.get());
    Ref<NSObject> parent = child ? child->parent() : nullptr;
    // A null parent fails this cast as well, so the top of the chain ends here; the return after
    // the loop is reached only for a null object.
    if (!dynamic_cast<QVSizable*>(parent.get())) return nullptr;
    current = parent;
  }
  return nullptr;
}

CGSize QVSizerGeneric::sizeOfObject(const Ref<NSObject>& object) {
  const auto sheet = stylesheetForObject(object);
  // The report does not stop the measuring: at this level a missing sheet then gives zero margins
  // and so a zero size.
  if (!sheet) reportErrorCondition();
  return sizeOfObjectWithStyleSheet(object, sheet);
}

CGFloat QVSizerGeneric::maxWidth() {
  // The screen is asked on each call and nothing is kept, here and in maxHeight.
  return UIApplication_QVAdditions::qvMainScreenSize(UIApplication::sharedApplication()).width;
}

CGFloat QVSizerGeneric::maxHeight() {
  return UIApplication_QVAdditions::qvMainScreenSize(UIApplication::sharedApplication()).height;
}

bool QVSizerGeneric::computeAllWithObjectStylesheet(const Ref<NSObject>&, const Ref<QVStyleSheet>&) { return false; }

bool QVSizerGeneric::computeIfNeededWithObjectStylesheet(const Ref<NSObject>&, const Ref<QVStyleSheet>&) {
  return false;
}

Ref<NSObject> QVSizerGeneric::copy() const {
  // Nothing is carried over from the receiver. A subclass with settings of its own has to override
  // copy if the new sizer should have them.
  const auto fresh = cast<QVSizerGeneric>(newInstanceOfSameClass());
  return fresh ? fresh->init() : nullptr;
}

UIEdgeInsets QVSizerGeneric::marginsOfSheet(const Ref<QVStyleSheet>& sheet) {
  return sheet ? sheet->margins() : UIEdgeInsetsZero;
}

Ref<UIFont> QVSizerGeneric::fontOfSheet(const Ref<QVStyleSheet>& sheet) {
  // Text cannot be measured without a font, so a missing sheet still yields one.
  return sheet ? sheet->effectiveFont() : UIFont::systemFontOfSize(UIFont::systemFontSize());
}

Ref<QVStyleSheet> QVSizerGeneric::subsheetOfSheet(const Ref<QVStyleSheet>& sheet, const std::string& key) {
  return sheet ? sheet->subsheetWithKey(key) : nullptr;
}

CGRect QVSizerGeneric::frameForPieceOfSizeInSheet(const Ref<QVStyleSheet>& sheet, CGSize size, CGFloat x,
                                                  CGFloat height) {
  return sheet ? sheet->frameForPieceOfSizeWithXWithinObjectOfHeight(size, x, height) : CGRectZero;
}
