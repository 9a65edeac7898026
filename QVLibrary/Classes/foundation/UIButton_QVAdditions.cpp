/*
 * Sizes buttons, crops, stretches and saves images, places a slider's knob and cancels gestures.
 * The functions that take an object accept nil, and then do nothing or answer a zero size, nil or
 * an empty path. qvSizeToFit applies the size that qvSizeThatFits works out; the others stand
 * alone.
 */
#include "QVLibrary/Classes/foundation/UIButton_QVAdditions.h"

#include <cstdlib>
#include <filesystem>

#include "Platform/CoreGraphics/CGImageCoding.h"
#include "Platform/Foundation/NSAtomicFile.h"
#include "Platform/Foundation/NSStringFormat.h"
#include "Platform/UIKit/NSStringDrawing.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UILabel.h"
#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"

namespace UIButton_QVAdditions {

CGSize qvSizeThatFits(const Ref<UIButton>& button) {
  if (!button) return CGSizeZero;
  auto font = button->titleLabel()->font();
  CGFloat p = font ? font->pointSize() : 0;
  CGSize text = NSStringDrawing::sizeWithFont(button->currentTitle(), font);
  using QVIntegerConversion::saturatingInt32;
  // The padding grows with the font: at 15 points it is 1.2 * 15 + 10 = 28 across and 0.4 * 15 + 6
  // = 12 down. Without a font it is 10 and 6.
  return CGSizeMake(saturatingInt32(1.2 * p + 10) + text.width, saturatingInt32(0.4 * p + 6) + text.height);
}

void qvSizeToFit(const Ref<UIButton>& button) {
  if (!button) return;
  CGRect f = button->frame();
  CGSize s = qvSizeThatFits(button);
  button->setFrame(CGRectMake(f.origin.x, f.origin.y, s.width, s.height));
}

}  // namespace UIButton_QVAdditions

namespace UIImage_QVAdditions {

Ref<UIImage> qvCropToRect(const Ref<UIImage>& image, CGRect rect) {
  if (!image || !image->CGImage()) return nullptr;
  CGFloat s = image->scale();
  // The rectangle is in points and the bitmap in pixels: x 10 and width 20 at scale 2 become 20
  // and 40. Giving the result the same scale keeps it 20 points wide.
  auto part = CGImageCreateWithImageInRect(
      image->CGImage(), CGRectMake(rect.origin.x * s, rect.origin.y * s, rect.size.width * s, rect.size.height * s));
  return part ? UIImage::imageWithCGImageScale(part, s) : nullptr;
}

Ref<UIImage> qvResizableImageWithCapInsets(const Ref<UIImage>& image, UIEdgeInsets insets) {
  return image ? image->resizableImageWithCapInsetsResizingMode(insets, UIImageResizingModeStretch) : nullptr;
}

std::string qvWriteToDesktop(const Ref<UIImage>& image, const std::string& name) {
  if (!image || !image->CGImage()) return "";
  auto png = CGImagePNGData(image->CGImage());
  if (!png) return "";
  const char* configured = std::getenv("ORBITRIX_SCREENSHOTS");
  std::filesystem::path folder = configured && *configured
                                     ? std::filesystem::path(configured)
                                     : std::filesystem::temp_directory_path() / "orbitrix-screenshots";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // A bound on the numbered names keeps a full folder from looping for ever.
  constexpr int kMostCopies = 10000;
  // Takes the first free name: "shot.png", then "shot2.png", "shot3.png" and so on. A failed write
  // ends the search with an empty path.
  for (int n = 1; n <= kMostCopies; ++n) {
    std::string file = n == 1 ? name + ".png" : NSStringWithFormat("%@%d", name, n) + ".png";
    auto path = folder / file;
    if (std::filesystem::exists(path, error)) continue;
    return NSAtomicFile::writeBytes(path.string(), *png) ? path.string() : "";
  }
  return "";
}

}  // namespace UIImage_QVAdditions

namespace UISlider_QVAdditions {

CGPoint qv_sliderKnobPoint(double value, double minimum, double maximum, CGSize boundsSize) {
  double span = maximum - minimum;
  // An empty range puts the knob at the low end. t is not clamped: 5 in a range of 0 to 10 gives
  // 0.5, the middle of the width, but 15 gives 1.5.
  double t = span != 0 ? (value - minimum) / span : 0;
  return CGPointMake(qv_sliderKnobOffset * (1 - t) + (boundsSize.width - qv_sliderKnobOffset) * t,
                     boundsSize.height / 2);
}

}  // namespace UISlider_QVAdditions

namespace UIGestureRecognizer_QVAdditions {

void qvCancel(const Ref<UIGestureRecognizer>& recognizer) {
  if (!recognizer) return;
  // Disabling a recogniser makes UIKit cancel its current gesture; enabling it again lets it take
  // later touches, and leaves it on even if it was off before.
  recognizer->setEnabled(false);
  recognizer->setEnabled(true);
}

}  // namespace UIGestureRecognizer_QVAdditions
