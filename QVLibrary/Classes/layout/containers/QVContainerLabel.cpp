/*
 * Builds a text label from a layout dictionary. Initialisation clears the background, then the
 * setup runs the common container steps and reads text, colour and font. Some keys have defaults
 * that are applied when they are missing; others leave the label as it was.
 */
#include "QVLibrary/Classes/layout/containers/QVContainerLabel.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSNumberText.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "QVLibrary/Classes/foundation/UILabel_QVAdditions.h"
#include "QVLibrary/Classes/layout/QVBooleanText.h"
#include "QVLibrary/Classes/layout/UIColor_QVAdditions.h"
#include "QVLibrary/Classes/layout/containers/QVContainerViewFactory.h"

NS_REGISTER_CLASS(QVContainerLabel);
QV_REGISTER_CONTAINER_VIEW_CLASS(QVContainerLabel);

Ref<QVContainerLabel> QVContainerLabel::initWithParentDictionary(const Ref<NSObject>& parent,
                                                                 const Ref<NSDictionary>& dictionary) {
  if (!super::init()) return nullptr;
  // This has to come before the setup, which may set a "backgroundColor" from the dictionary;
  // afterwards it would wipe that out.
  setBackgroundColor(UIColor::clearColor());
  setupWithParentDictionary(parent, dictionary);
  return self<QVContainerLabel>();
}

void QVContainerLabel::setupWithParentDictionary(const Ref<NSObject>& parent, const Ref<NSDictionary>& dictionary) {
  QVContainerViewFactory::setupContainerViewWithParentDictionary(self<UIView>(), parent, dictionary);
  // With no dictionary each lookup gives null, so the defaults below still apply.
  const auto value = [&](const char* key) { return dictionary ? dictionary->objectForKey(key) : nullptr; };
  if (const auto text = value("text")) setText(text->description());
  const auto color = value("textColor");
  // A colour is set on each run, so setting up again without "textColor" makes the text clear
  // whatever it was before.
  setTextColor(color ? UIColor_QVAdditions::qvColorWithString(color->description()) : UIColor::clearColor());
  const auto sizeValue = value("fontSize");
  // Size and name are independent: a "fontSize" of 18 without a "fontName" gives the system font
  // at 18 points.
  const CGFloat size = sizeValue ? NSNumberText::readDouble(sizeValue->description()) : UIFont::systemFontSize();
  const auto name = value("fontName");
  Ref<UIFont> font = name ? UIFont::fontWithNameSize(name->description(), size) : nullptr;
  // A name no installed font answers draws in the system font at the size asked for.
  setFont(font ? font : UIFont::systemFontOfSize(size));
  if (const auto adjusts = value("adjustsFontSizeToFitWidth"))
    setAdjustsFontSizeToFitWidth(QVBooleanText::readBoolean(adjusts->description()));
}

void QVContainerLabel::qvSetTextAlignment(NSInteger alignment) {
  // The cast does not check the range, so callers must pass the number of an NSTextAlignment
  // value.
  UILabel_QVAdditions::qvSetTextAlignment(self<UILabel>(), static_cast<NSTextAlignment>(alignment));
}
