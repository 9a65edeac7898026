/*
 * Builds labels through a chain of initializers, each calling the simpler one and answering null
 * when that fails, and pairs each label class with the sizer that measures it. Defaults are set
 * first, then the parent, then a given sheet, and the text last. Measuring starts from the label
 * itself, and the sizer its class makes decides between one line and several.
 */
#include "QVLibrary/Classes/layout/views/QVLabel.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "QVLibrary/Classes/foundation/UILabel_QVAdditions.h"
#include "QVLibrary/Classes/layout/sizers/QVSizerString.h"
#include "QVLibrary/Classes/layout/sizers/QVSizerStringMultiline.h"

NS_REGISTER_CLASS(QVLabel);
NS_REGISTER_CLASS(QVWrappingLabel);

Ref<QVLabel> QVLabel::initWithFrame(CGRect frame) {
  if (!super::initWithFrame(frame)) return nullptr;
  stylesheet_ = alloc<QVStyleSheet>()->init();
  setLineBreakMode(NSLineBreakByWordWrapping);
  setNumberOfLines(0);
  setBackgroundColor(UIColor::clearColor());
  setFont(UIFont::systemFontOfSize(UIFont::systemFontSize()));
  return self<QVLabel>();
}

Ref<QVLabel> QVLabel::initWithParent(const Ref<UIView>& parent) {
  if (!initWithFrame(CGRectZero)) return nullptr;
  if (parent) parent->addSubview(self<UIView>());
  return self<QVLabel>();
}

Ref<QVLabel> QVLabel::initWithParentStylesheet(const Ref<UIView>& parent, const Ref<QVStyleSheet>& sheet) {
  if (!initWithParent(parent)) return nullptr;
  if (sheet) {
    // The sheet is applied after the defaults of initWithFrame, so whatever it sets replaces them.
    stylesheet_ = sheet;
    sheet->setPropertiesOfView(self<NSObject>());
  }
  return self<QVLabel>();
}

Ref<QVLabel> QVLabel::initWithParentStylesheetText(const Ref<UIView>& parent, const Ref<QVStyleSheet>& sheet,
                                                   const std::string& text) {
  // This call is virtual: on a wrapping label it runs the override, so the wrapping settings are
  // in place before the text is set.
  if (!initWithParentStylesheet(parent, sheet)) return nullptr;
  setText(text);
  return self<QVLabel>();
}

Ref<QVLabel> QVLabel::newLabelWithParentStylesheetText(const Ref<UIView>& parent, const Ref<QVStyleSheet>& sheet,
                                                       const std::string& text) {
  // The class is fixed here, so calling this through QVWrappingLabel still makes a plain QVLabel.
  return alloc<QVLabel>()->initWithParentStylesheetText(parent, sheet, text);
}

CGSize QVLabel::qvSizeThatFits() { return QVSizerGeneric::classSizeOfObject(self<NSObject>()); }

Ref<QVSizer> QVLabel::makeSizer() { return alloc<QVSizerString>()->init(); }

void QVLabel::qvSetTextAlignment(NSInteger alignment) {
  UILabel_QVAdditions::qvSetTextAlignment(self<UILabel>(), static_cast<NSTextAlignment>(alignment));
}

Ref<QVLabel> QVWrappingLabel::initWithParentStylesheet(const Ref<UIView>& parent, const Ref<QVStyleSheet>& sheet) {
  if (!super::initWithParentStylesheet(parent, sheet)) return nullptr;
  // The base already set these two, but the sheet was applied in between and could have changed
  // them. Setting them again keeps the label wrapping whatever its sheet says.
  setNumberOfLines(0);
  setLineBreakMode(NSLineBreakByWordWrapping);
  return self<QVLabel>();
}

Ref<QVSizer> QVWrappingLabel::makeSizer() { return alloc<QVSizerStringMultiline>()->init(); }
