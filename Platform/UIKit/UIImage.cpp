/*
 * Turns bitmaps, files and named resources into images measured in points, and draws them into the
 * current or a given context. The factories end in initWithCGImageScale, which rejects a null
 * bitmap and settles the scale. Named lookups go through a cache that lasts for the run, so
 * callers asking for the same name share one object. Variants such as resizable images are
 * therefore made as copies around the same bitmap. The drawing calls lead to drawInRectInContext,
 * which cuts a resizable image into nine parts.
 */
#include "Platform/UIKit/UIImage.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "Platform/CoreGraphics/CGImageCoding.h"
#include "Platform/Foundation/NSAtomicFile.h"
#include "Platform/Foundation/NSBundle.h"
#include "Platform/Foundation/NSPathUtilities.h"
#include "Platform/Host/HostDevice.h"
#include "Platform/UIKit/UIGraphics.h"

namespace {
// Image files of the application are small; anything larger than this is not one of them.
constexpr size_t kMaxImageFileBytes = 32 * 1024 * 1024;

CGFloat scaleOfFileName(const std::string& path) {
  std::string stem = NSPathUtilities::stringByDeletingPathExtension(NSPathUtilities::lastPathComponent(path));
  if (stem.ends_with("@3x")) return 3;
  if (stem.ends_with("@2x")) return 2;
  return 1;
}

CGFloat screenScale() { return HostCurrentDevice().scale; }
}  // namespace

Ref<UIImage> UIImage::initWithCGImageScale(const CGImageRef& image, CGFloat scale) {
  if (!image) return nullptr;
  image_ = image;
  // A zero, negative or non-finite scale becomes 1, so size() and the nine-part drawing can divide
  // by it.
  scale_ = scale > 0 && std::isfinite(scale) ? scale : 1;
  return self<UIImage>();
}

Ref<UIImage> UIImage::initWithContentsOfFile(const std::string& path) {
  auto bytes = NSAtomicFile::readBytes(path, kMaxImageFileBytes);
  if (!bytes) return nullptr;
  if (CGImageDataLooksLikePNG(*bytes))
    return initWithCGImageScale(CGImageCreateWithPNGData(*bytes), scaleOfFileName(path));
  // The content decides the format, not the extension, and whatever is neither PNG nor JPEG is
  // handed to the SVG decoder. A null bitmap from a decoder makes the whole init return nullptr.
  if (CGImageDataLooksLikeJPEG(*bytes))
    return initWithCGImageScale(CGImageCreateWithJPEGData(*bytes), scaleOfFileName(path));
  // An SVG is drawn at the screen's scale, so that it is as sharp as the screen allows.
  CGFloat scale = screenScale();
  return initWithCGImageScale(CGImageCreateWithSVGData(*bytes, scale), scale);
}

Ref<UIImage> UIImage::imageWithCGImage(const CGImageRef& image) { return imageWithCGImageScale(image, 1); }
Ref<UIImage> UIImage::imageWithCGImageScale(const CGImageRef& image, CGFloat scale) {
  return alloc<UIImage>()->initWithCGImageScale(image, scale);
}
Ref<UIImage> UIImage::imageWithContentsOfFile(const std::string& path) {
  return alloc<UIImage>()->initWithContentsOfFile(path);
}

Ref<UIImage> UIImage::imageWithDataScale(std::string_view bytes, CGFloat scale) {
  // Zero stands for "no usable scale" from here on. A bitmap then takes 1, since its pixels are
  // fixed, and an SVG takes the screen's scale.
  if (!(scale > 0) || !std::isfinite(scale)) scale = 0;
  if (CGImageDataLooksLikePNG(bytes))
    return imageWithCGImageScale(CGImageCreateWithPNGData(bytes), scale > 0 ? scale : 1);
  if (CGImageDataLooksLikeJPEG(bytes))
    return imageWithCGImageScale(CGImageCreateWithJPEGData(bytes), scale > 0 ? scale : 1);
  if (scale == 0) scale = screenScale();
  return imageWithCGImageScale(CGImageCreateWithSVGData(bytes, scale), scale);
}

Ref<UIImage> UIImage::imageNamed(const std::string& name) { return imageNamedInBundle(name, NSBundle::mainBundle()); }

Ref<UIImage> UIImage::imageNamedInBundle(const std::string& name, const Ref<NSBundle>& bundle) {
  if (name.empty() || !bundle) return nullptr;
  // Named images are shared and kept for the run, as the platform's image cache does; only found
  // images are kept, so a resource added later is still found. Each screen scale has its own:
  // the file chosen and an SVG's pixels depend on it.
  static std::map<std::tuple<std::string, std::string, CGFloat>, Ref<UIImage>> cache;
  auto key = std::make_tuple(bundle->bundlePath(), name, screenScale());
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  std::vector<std::string> candidates;
  if (!NSPathUtilities::pathExtension(name).empty()) candidates.push_back(name);
  int scale = static_cast<int>(std::lround(screenScale()));
  if (scale > 1) candidates.push_back(name + "@" + std::to_string(scale) + "x.png");
  candidates.push_back(name + ".png");
  candidates.push_back(name + ".svg");
  for (const auto& candidate : candidates) {
    std::string path = bundle->pathForResourceOfType(candidate, "");
    if (path.empty()) continue;
    if (auto image = imageWithContentsOfFile(path)) {
      // The name is set before the image is cached, so later callers get it too. It is the name
      // asked for, not the file that was found.
      image->resourceName_ = name;
      cache[key] = image;
      return image;
    }
  }
  return nullptr;
}

CGSize UIImage::size() const {
  if (!image_) return CGSizeZero;
  // A bitmap 60 pixels wide at scale 2 is 30 points wide.
  return CGSizeMake(image_->width() / scale_, image_->height() / scale_);
}

void UIImage::drawAtPoint(CGPoint point) const { drawAtPointBlendModeAlpha(point, kCGBlendModeNormal, 1); }
void UIImage::drawInRect(CGRect rect) const { drawInRectBlendModeAlpha(rect, kCGBlendModeNormal, 1); }

void UIImage::drawAtPointBlendModeAlpha(CGPoint point, CGBlendMode mode, CGFloat alpha) const {
  CGSize s = size();
  drawInRectBlendModeAlpha(CGRectMake(point.x, point.y, s.width, s.height), mode, alpha);
}

void UIImage::drawInRectBlendModeAlpha(CGRect rect, CGBlendMode mode, CGFloat alpha) const {
  CGContextRef context = UIGraphicsGetCurrentContext();
  if (!context) return;
  CGContextSaveGState(context);
  CGContextSetBlendMode(context, mode);
  // The alpha multiplies the context's own, so fades add up: 0.5 inside a context already at 0.5
  // draws at 0.25. The saved state keeps the mode and alpha from leaking into later drawing.
  CGContextSetAlpha(context, alpha * context->state().alpha);
  drawInRectInContext(rect, context);
  CGContextRestoreGState(context);
}

Ref<UIImage> UIImage::resizableImageWithCapInsets(UIEdgeInsets insets) const {
  return resizableImageWithCapInsetsResizingMode(insets, UIImageResizingModeTile);
}

Ref<UIImage> UIImage::resizableImageWithCapInsetsResizingMode(UIEdgeInsets insets, UIImageResizingMode mode) const {
  auto copy = imageWithCGImageScale(image_, scale_);
  copy->resourceName_ = resourceName_;
  copy->resizable_ = true;
  // Negative, NaN and infinite insets become 0, which means no cap on that side.
  auto valid = [](CGFloat v) { return std::isfinite(v) && v > 0 ? v : 0; };
  copy->capInsets_ = {valid(insets.top), valid(insets.left), valid(insets.bottom), valid(insets.right)};
  copy->resizingMode_ = mode == UIImageResizingModeStretch ? UIImageResizingModeStretch : UIImageResizingModeTile;
  copy->renderingMode_ = renderingMode_;
  return copy;
}

Ref<UIImage> UIImage::imageWithRenderingMode(UIImageRenderingMode mode) const {
  // The copy leaves this image untouched, which matters because a named image is shared through
  // the cache.
  auto copy = imageWithCGImageScale(image_, scale_);
  if (!copy) return nullptr;
  copy->resourceName_ = resourceName_;
  copy->resizable_ = resizable_;
  copy->capInsets_ = capInsets_;
  copy->resizingMode_ = resizingMode_;
  copy->renderingMode_ = mode == UIImageRenderingModeAlwaysOriginal || mode == UIImageRenderingModeAlwaysTemplate
                             ? mode
                             : UIImageRenderingModeAutomatic;
  return copy;
}

Ref<UIImage> UIImage::stretchableImageWithLeftCapWidthTopCapHeight(NSInteger leftCapWidth,
                                                                   NSInteger topCapHeight) const {
  if (leftCapWidth <= 0 && topCapHeight <= 0) {
    auto copy = imageWithCGImageScale(image_, scale_);
    copy->resourceName_ = resourceName_;
    return copy;
  }
  CGSize s = size();
  CGFloat left = std::max<CGFloat>(0, leftCapWidth), top = std::max<CGFloat>(0, topCapHeight);
  // The right cap is whatever leaves a middle of one point: a width of 21 with a left cap of 10
  // gives 21 - 10 - 1 = 10. With no left cap the right is 0 too, so the whole width stretches. The
  // same holds for top and bottom.
  CGFloat right = left > 0 ? std::max<CGFloat>(0, s.width - left - 1) : 0;
  CGFloat bottom = top > 0 ? std::max<CGFloat>(0, s.height - top - 1) : 0;
  return resizableImageWithCapInsetsResizingMode({top, left, bottom, right}, UIImageResizingModeStretch);
}

namespace {
// One axis of a nine-part drawing: the source's three spans (in pixels) and the destination's
// (in points). Caps that do not fit the destination shrink in proportion.
struct Spans {
  // Both arrays hold edges, not lengths: span i runs from entry i to entry i + 1.
  CGFloat source[4];
  CGFloat destination[4];
};

// Works out the edges along one axis. For 40 pixels at scale 2 with caps of 8 and 8 points, drawn
// from 0 over 100 points, the source edges are 0, 16, 24, 40 and the destination edges 0, 8, 92,
// 100.
Spans spansOf(CGFloat pixels, CGFloat scale, CGFloat startCap, CGFloat endCap, CGFloat origin, CGFloat length) {
  CGFloat points = pixels / scale;
  // Caps larger than the image itself shrink first: 15 + 15 on a 20-point image become 10 and 10,
  // leaving no middle.
  if (startCap + endCap > points) {
    CGFloat k = points / (startCap + endCap);
    startCap *= k;
    endCap *= k;
  }
  Spans s;
  s.source[0] = 0;
  s.source[1] = std::round(startCap * scale);
  // Rounding both caps up could make them overlap, so the second edge never falls before the
  // first. With 3 pixels at scale 1 and caps of 1.5, the first edge is 2 and 3 - 2 = 1 is raised
  // to 2.
  s.source[2] = std::max(s.source[1], pixels - std::round(endCap * scale));
  s.source[3] = pixels;
  CGFloat a = startCap, b = endCap;
  // Over a length of 10, caps of 8 and 8 shrink by 10 / 16 to 5 each and the middle is empty.
  if (a + b > length) {
    CGFloat k = length / (a + b);
    a *= k;
    b *= k;
  }
  s.destination[0] = origin;
  s.destination[1] = origin + a;
  s.destination[2] = origin + length - b;
  s.destination[3] = origin + length;
  return s;
}
}  // namespace

void UIImage::drawInRectInContext(CGRect rect, const CGContextRef& context) const {
  if (!resizable_ || !image_) return CGContextDrawImage(context, rect, image_);
  // A negative width or height would give every part a negative size and the loop would skip it,
  // so the rectangle is made positive first.
  rect = CGRectStandardize(rect);
  Spans x = spansOf(image_->width(), scale_, capInsets_.left, capInsets_.right, rect.origin.x, rect.size.width);
  Spans y = spansOf(image_->height(), scale_, capInsets_.top, capInsets_.bottom, rect.origin.y, rect.size.height);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      CGRect source = CGRectMake(x.source[column], y.source[row], x.source[column + 1] - x.source[column],
                                 y.source[row + 1] - y.source[row]);
      CGRect target =
          CGRectMake(x.destination[column], y.destination[row], x.destination[column + 1] - x.destination[column],
                     y.destination[row + 1] - y.destination[row]);
      // Empty parts are normal here: a zero inset or caps that meet leave a span without size.
      if (source.size.width <= 0 || source.size.height <= 0 || target.size.width <= 0 || target.size.height <= 0)
        continue;
      CGImageRef piece = CGImageCreateWithImageInRect(image_, source);
      bool corner = row != 1 && column != 1;
      if (corner || resizingMode_ == UIImageResizingModeStretch) {
        CGContextDrawImage(context, target, piece);
      } else {
        // Tiles keep the piece's size along the axes that repeat.
        CGSize tile = CGSizeMake(column == 1 ? source.size.width / scale_ : target.size.width,
                                 row == 1 ? source.size.height / scale_ : target.size.height);
        CGContextSaveGState(context);
        // Tiled drawing repeats across the whole clip area, so the clip confines it to this part
        // and cuts the last tile at the edge.
        CGContextClipToRect(context, target);
        CGContextDrawTiledImage(context, CGRect{target.origin, tile}, piece);
        CGContextRestoreGState(context);
      }
    }
  }
}

std::string UIImagePNGRepresentation(const Ref<UIImage>& image) {
  if (!image) return {};
  // A failed encoding and a missing image both give an empty string.
  return CGImagePNGData(image->CGImage()).value_or(std::string());
}
