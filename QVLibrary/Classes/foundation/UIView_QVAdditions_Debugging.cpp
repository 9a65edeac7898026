/*
 * Turns a view tree into indented text, debug colours or an image, mostly by walking subviews
 * depth first with the parent handled before its children. The brief description is the building
 * block of the naming walk: it asks the shared namer for a name, so a view is named at the moment
 * its line is built. The image path draws a view in its own bounds and can then hand the picture
 * on to be cropped and written out. Text functions answer an empty string for a null view, and
 * those that return objects answer null.
 */
#include "QVLibrary/Classes/foundation/UIView_QVAdditions_Debugging.h"

#include "Platform/CoreGraphics/CGContext.h"
#include "Platform/Foundation/NSNull.h"
#include "Platform/Foundation/NSStringFormat.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIGraphics.h"
#include "Platform/UIKit/UIScreen.h"
#include "Platform/UIKit/UIScrollView.h"
#include "Platform/UIKit/UIWindow.h"
#include "QVLibrary/Classes/foundation/NSString_QVAdditions.h"
#include "QVLibrary/Classes/foundation/QVObjectNamer.h"
#include "QVLibrary/Classes/foundation/UIButton_QVAdditions.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"
#include "QVLibrary/Classes/layout/UIColor_QVAdditions.h"

namespace UIView_QVAdditions {

std::string qvDescriptionWithoutLayer(const Ref<UIView>& v) {
  return v ? NSString_QVAdditions::qvSubstringTo(v->description(), "; layer =") : "";
}

std::string qvRecursiveDescriptionWithPrefix(const Ref<UIView>& v, const std::string& prefix) {
  if (!v) return "";
  std::string text = prefix + qvDescriptionWithoutLayer(v) + "\n";
  // The prefix grows by one bar for each level, so a grandchild of the starting view is printed
  // after "|    |    " when the walk began with an empty prefix.
  for (const auto& child : v->subviews()) text += qvRecursiveDescriptionWithPrefix(child, prefix + "|    ");
  return text;
}

std::string qvRecursiveDescription(const Ref<UIView>& v) { return qvRecursiveDescriptionWithPrefix(v, ""); }

std::string qvBriefDescription(const Ref<UIView>& v) {
  if (!v) return "";
  std::string text = NSStringWithFormat("%@ %@", QVObjectNamer::sharedNamer()->nameForObject(v),
                                        NSString_QVAdditions::qvStringWithCGRect(v->frame()));
  if (!v->accessibilityLabel().empty()) text += " LABEL: " + v->accessibilityLabel();
  if (!v->accessibilityHint().empty()) text += " HINT: " + v->accessibilityHint();
  if (!v->accessibilityValue().empty()) text += " VALUE: " + v->accessibilityValue();
  if (!v->accessibilityIdentifier().empty()) text += " IDENT: " + v->accessibilityIdentifier();
  return text;
}

std::string qvStringForLoggingWithInfoDictionary(const Ref<UIView>& v, const Ref<NSDictionary>&) {
  std::string text = qvBriefDescription(v);
  auto scroll = cast<UIScrollView>(v);
  if (!scroll) return text;
  text += " contentOffset " + NSString_QVAdditions::qvStringWithCGPoint(scroll->contentOffset());
  // The inset is added only when it differs from zero, while the margins below are added even when
  // they are all zero.
  if (UIDevice_QVAdditions::qvIOS7() && scroll->contentInset() != UIEdgeInsetsZero)
    text += " contentInset " + NSString_QVUIAdditions::qvStringWithUIEdgeInsets(scroll->contentInset());
  if (UIDevice_QVAdditions::qvIOS8())
    text += " margins " + NSString_QVUIAdditions::qvStringWithUIEdgeInsets(scroll->layoutMargins());
  return text;
}

std::string qvRecursivelyNameSubviewsWithPrefixInfoDictionary(const Ref<UIView>& v, const std::string& prefix,
                                                              const Ref<NSDictionary>& info) {
  if (!v) return "";
  Ref<NSDictionary> inUse = info;
  auto wanted = info ? info->objectForKey<NSObject>("name") : nullptr;
  if (wanted) {
    // A view that has no name yet reads as an empty text here. The lookup goes through the
    // existing names, so views outside the wanted subtrees are not described just to be compared.
    std::string name = QVObjectNamer::sharedNamer()->existingNameForObject(v).value_or("");
    if (name.starts_with(wanted->description())) {
      // The restriction is lifted on a copy because the caller passes the same dictionary to the
      // siblings of this view. Removing "name" from the shared one would let every later sibling
      // through as well.
      auto copy = NSMutableDictionary::dictionaryWithDictionary(info);
      copy->removeObjectForKey("name");
      inUse = copy;
    }
  }
  std::string texts;
  // Once "name" is gone the view gives a line, and so does its whole subtree. With "name" set to
  // "Cell", a view named "CellA" and its subviews are listed, while its parent "Table" is only
  // walked through.
  if (!inUse || !inUse->objectForKey<NSObject>("name"))
    texts += prefix + qvStringForLoggingWithInfoDictionary(v, inUse) + "\n";
  // The indent grows even below views that gave no line, so it shows the depth from the starting
  // view and not from the first match.
  for (const auto& child : v->subviews())
    texts += qvRecursivelyNameSubviewsWithPrefixInfoDictionary(child, prefix + "  ", inUse);
  return texts;
}

std::string qvRecursivelyNameSubviewsWithInfoDictionary(const Ref<UIView>& v, const Ref<NSDictionary>& info) {
  return qvRecursivelyNameSubviewsWithPrefixInfoDictionary(v, "", info);
}

std::string qvRecursivelyNameSubviews(const Ref<UIView>& v) {
  // The dictionary has no "name" entry, so nothing is held back and each view of the tree gives a
  // line.
  return qvRecursivelyNameSubviewsWithInfoDictionary(
      v, NSMutableDictionary::dictionaryWithEntries({{"frame", NSNull::null()}}));
}

void qvSetDebugBackgroundColor(const Ref<UIView>& v) {
  // This replaces the view's background colour and keeps no record of the earlier one.
  if (v) v->setBackgroundColor(UIColor_QVAdditions::qvNextDebugColor());
}

void qvRecursivelySetDebugBackgroundColor(const Ref<UIView>& v) {
  if (!v) return;
  qvSetDebugBackgroundColor(v);
  for (const auto& child : v->subviews()) qvRecursivelySetDebugBackgroundColor(child);
}

Ref<UIImage> qvImageWithContentsIncludingSubviews(const Ref<UIView>& v) {
  if (!v) return nullptr;
  CGRect b = v->bounds();
  // The size is in points and the scale turns it into pixels: a 100 by 40 view on a screen of
  // scale 2 gives 200 by 80 pixels.
  UIGraphicsBeginImageContextWithOptions(b.size, v->isOpaque(), UIScreen::mainScreen()->scale());
  auto context = UIGraphicsGetCurrentContext();
  if (!context) return nullptr;
  // The view renders itself as placed in its superview; undo that placement to draw its bounds.
  CGContextTranslateCTM(context, b.origin.x + b.size.width / 2, b.origin.y + b.size.height / 2);
  CGContextConcatCTM(context, CGAffineTransformInvert(v->transform()));
  // Points pass through these three steps in reverse order: centre to zero, transform undone, then
  // moved to the middle of the bounds. For an untransformed 100 by 40 view centred at (70, 50),
  // its corner (20, 30) becomes (-50, -20) and then (0, 0).
  CGContextTranslateCTM(context, -v->center().x, -v->center().y);
  v->renderInContext(context, b);
  // The image has to be taken before the context is ended, since it is read from the current
  // context.
  auto image = UIGraphicsGetImageFromCurrentImageContext();
  UIGraphicsEndImageContext();
  return image;
}

std::string qvWriteToDesktopRemoveStatusBar(const Ref<UIView>& v, const std::string& name, bool removeStatusBar) {
  auto image = qvImageWithContentsIncludingSubviews(v);
  if (!image) return "";
  CGFloat bar = UIApplication_QVAdditions::qvStatusBarHeight(UIApplication::sharedApplication());
  // The bar must be lower than the image, or the crop would have no height left. With a bar of 20
  // and an image 480 high, the rectangle starts at 20 and is 460 high. If the crop gives nothing,
  // the full image is written.
  if (removeStatusBar && bar < image->size().height) {
    CGSize s = image->size();
    if (auto cropped = UIImage_QVAdditions::qvCropToRect(image, CGRectMake(0, bar, s.width, s.height - bar)))
      image = cropped;
  }
  return UIImage_QVAdditions::qvWriteToDesktop(image, name);
}

Ref<UIView> qvLayoutContainerView(const Ref<UIView>& v) {
  if (!v) return nullptr;
  // A window stands for itself here; any other view is asked for the window it is in, which is
  // null while it is not in one.
  Ref<UIView> window = cast<UIWindow>(v) ? v : Ref<UIView>(v->window());
  if (!window || window->subviews().empty()) return nullptr;
  return window->subviews().front();
}

}  // namespace UIView_QVAdditions
