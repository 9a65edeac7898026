#include "QVLibrary/Classes/layout/sizers/QVSizerStringMultiline.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/NSStringDrawing.h"
#include "Platform/UIKit/UIFont.h"
#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"
#include "QVLibrary/Classes/layout/QVStyleSheet.h"
#include "QVLibrary/Classes/layout/sizers/QVSizerString.h"

NS_REGISTER_CLASS(QVSizerStringMultiline);

namespace {
// The room beyond the screen's height in which the text is measured, so that a text taller than
// the screen still reports how much taller.
constexpr CGFloat kExtraMeasuringHeight = 1000;
}  // namespace

std::string QVSizerStringMultiline::stringValueOfObject(const Ref<NSObject>& object) {
  return QVSizerString::textOfObject(object, false);
}

std::string QVSizerStringMultiline::textToMeasure(const Ref<NSObject>& object, const Ref<QVStyleSheet>&) {
  return stringValueOfObject(object);
}

bool QVSizerStringMultiline::computeAllWithObjectStylesheet(const Ref<NSObject>& object,
                                                            const Ref<QVStyleSheet>& sheet) {
  const std::string text = textToMeasure(object, sheet);
  Ref<UIFont> font = fontOfSheet(sheet);
  const UIEdgeInsets m = marginsOfSheet(sheet);
  const CGFloat width = maxWidth() - m.left - m.right - 2;
  const CGFloat height = maxHeight() - m.top - m.bottom - 2;
  const auto mode = static_cast<NSLineBreakMode>(sheet ? sheet->lineBreakMode() : 0);
  const auto measure = [&](const Ref<UIFont>& f) {
    return text.empty() ? CGSizeZero
                        : NSStringDrawing::sizeWithFontConstrainedToSizeLineBreakMode(
                              text, f, CGSizeMake(width, height + kExtraMeasuringHeight), mode);
  };
  const auto record = cache();
  // A kept sizer must not hand out the font a longer text was shrunk to: the font is decided anew.
  record->setActualFont(nullptr);
  CGSize measured = measure(font);
  if (sheet && sheet->adjustsFontSizeToFitWidth() && font->pointSize() >= sheet->minimumFontSize() + 1) {
    bool shrunk = false;
    while (measured.height > height) {
      // A minimum of 0 or less would reach a size no font has.
      const auto smaller = font->fontWithSize(font->pointSize() - 1);
      if (!smaller) break;
      font = smaller;
      shrunk = true;
      measured = measure(font);
      if (font->pointSize() < sheet->minimumFontSize() + 1) break;
    }
    if (shrunk) record->setActualFont(font);
  }
  const float w =
      static_cast<float>(m.left) + static_cast<float>(m.right) + static_cast<float>(measured.width) + 1.0f + 0.9999f;
  const float h =
      static_cast<float>(m.top) + static_cast<float>(m.bottom) + static_cast<float>(measured.height) + 1.0f + 0.9999f;
  recordSizeObjectSheet(CGSizeMake(QVIntegerConversion::saturatingInt32(w), QVIntegerConversion::saturatingInt32(h)),
                        object, sheet);
  return true;
}
