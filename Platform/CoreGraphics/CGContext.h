#pragma once
// The drawing context: a cairo context with the platform's graphics state on top (fill and
// stroke colours, global alpha, blend mode). Its user space has the origin at the top left and y
// growing downwards, as the UI kit's contexts do; bitmap contexts are made that way too, so a
// drawing looks the same whether it goes to the screen or into an image. Every context starts
// with a line width of 1.
//
// cairo keeps device coordinates in 24.8 fixed point, which wraps beyond about ±8.4 million
// units and paints stray lines. Paths, rectangles and curves are therefore clipped to ±2^20
// device units before they reach cairo: a segment keeps its direction inside the box, a curve
// reaching beyond it is flattened first, and a filled shape keeps its winding inside the box.
// Everything inside the box draws exactly as given. Dash phases of clipped paths are not kept.
//
// A transform that cannot be inverted (a scale by 0) is legal: drawing under it shows nothing
// until the state is restored, and the context stays usable afterwards.

#include <cstdint>
#include <vector>

#include "Platform/CoreGraphics/CGColor.h"
#include "Platform/CoreGraphics/CGGeometry.h"
#include "Platform/CoreGraphics/CGGradient.h"
#include "Platform/CoreGraphics/CGImage.h"
#include "Platform/CoreGraphics/CGPath.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

enum CGLineCap { kCGLineCapButt = 0, kCGLineCapRound = 1, kCGLineCapSquare = 2 };
enum CGLineJoin { kCGLineJoinMiter = 0, kCGLineJoinRound = 1, kCGLineJoinBevel = 2 };
enum CGPathDrawingMode {
  kCGPathFill = 0,
  kCGPathEOFill = 1,
  kCGPathStroke = 2,
  kCGPathFillStroke = 3,
  kCGPathEOFillStroke = 4
};
enum CGBlendMode {
  kCGBlendModeNormal = 0,
  kCGBlendModeMultiply,
  kCGBlendModeScreen,
  kCGBlendModeOverlay,
  kCGBlendModeDarken,
  kCGBlendModeLighten,
  kCGBlendModeColorDodge,
  kCGBlendModeColorBurn,
  kCGBlendModeSoftLight,
  kCGBlendModeHardLight,
  kCGBlendModeDifference,
  kCGBlendModeExclusion,
  kCGBlendModeHue,
  kCGBlendModeSaturation,
  kCGBlendModeColor,
  kCGBlendModeLuminosity,
  kCGBlendModeClear,
  kCGBlendModeCopy,
  kCGBlendModeSourceIn,
  kCGBlendModeSourceOut,
  kCGBlendModeSourceAtop,
  kCGBlendModeDestinationOver,
  kCGBlendModeDestinationIn,
  kCGBlendModeDestinationOut,
  kCGBlendModeDestinationAtop,
  kCGBlendModeXOR,
  kCGBlendModePlusDarker,
  kCGBlendModePlusLighter,
};
enum CGGradientDrawingOptions : uint32_t {
  kCGGradientDrawsBeforeStartLocation = 1u << 0,
  kCGGradientDrawsAfterEndLocation = 1u << 1,
};
enum CGInterpolationQuality {
  kCGInterpolationDefault = 0,
  kCGInterpolationNone = 1,
  kCGInterpolationLow = 2,
  kCGInterpolationMedium = 4,
  kCGInterpolationHigh = 3,
};
// Bitmap layouts. Every bitmap context here holds 32-bit pixels of premultiplied alpha and
// colour; the constants are accepted for the alpha part of a bitmap-info word.
enum CGImageAlphaInfo : uint32_t {
  kCGImageAlphaNone = 0,
  kCGImageAlphaPremultipliedLast = 1,
  kCGImageAlphaPremultipliedFirst = 2,
  kCGImageAlphaLast = 3,
  kCGImageAlphaFirst = 4,
  kCGImageAlphaNoneSkipLast = 5,
  kCGImageAlphaNoneSkipFirst = 6,
};

class CGContext : public NSObject {
  NS_CLASS(CGContext, NSObject)
  CGContext() = default;
  // Shares cr (takes a reference of its own); surface, when given, is the bitmap the context owns.
  CGContext(cairo_t* cr, cairo_surface_t* ownedSurface);
  ~CGContext() override;

  cairo_t* cairo() const { return cr_; }
  cairo_surface_t* bitmap() const { return bitmap_; }

  struct State {
    CGFloat fill[4] = {0, 0, 0, 1};
    CGFloat stroke[4] = {0, 0, 0, 1};
    CGFloat alpha = 1;
    CGBlendMode blendMode = kCGBlendModeNormal;
    CGInterpolationQuality interpolationQuality = kCGInterpolationDefault;
    // Set while the transform cannot be inverted; cairo then keeps the last good one.
    bool singular = false;
    CGAffineTransform singularCTM;
  };
  State& state() { return state_; }
  void save();
  void restore();

  // Where the current path stands, in device space, as it was asked for: the points cairo holds
  // may have been pulled in to the far-coordinate box (CGContextInternal.h). The path is not
  // part of the saved state.
  struct PathCursor {
    bool hasPoint = false;
    CGPoint current;
    CGPoint subpathStart;
  };
  PathCursor& pathCursor() { return cursor_; }

 private:
  cairo_t* cr_ = nullptr;
  cairo_surface_t* bitmap_ = nullptr;
  State state_;
  PathCursor cursor_;
  std::vector<State> saved_;
};
using CGContextRef = Ref<CGContext>;

// A context drawing through an existing cairo context (the host's window, a test's surface).
CGContextRef CGContextCreateWithCairo(cairo_t* cr);
cairo_t* CGContextGetCairo(const CGContextRef& c);

void CGContextSaveGState(const CGContextRef& c);
void CGContextRestoreGState(const CGContextRef& c);

void CGContextTranslateCTM(const CGContextRef& c, CGFloat tx, CGFloat ty);
void CGContextScaleCTM(const CGContextRef& c, CGFloat sx, CGFloat sy);
void CGContextRotateCTM(const CGContextRef& c, CGFloat angle);
void CGContextConcatCTM(const CGContextRef& c, CGAffineTransform t);
CGAffineTransform CGContextGetCTM(const CGContextRef& c);
CGPoint CGContextConvertPointToDeviceSpace(const CGContextRef& c, CGPoint p);
CGPoint CGContextConvertPointToUserSpace(const CGContextRef& c, CGPoint p);
// Whether a user-space point is finite and lies, in device space, inside the far-coordinate box
// (±2^20 units) that drawing is kept to; text anchored elsewhere is not drawn.
bool CGContextPointIsInDrawingRange(const CGContextRef& c, CGPoint p);

void CGContextSetRGBFillColor(const CGContextRef& c, CGFloat r, CGFloat g, CGFloat b, CGFloat a);
void CGContextSetRGBStrokeColor(const CGContextRef& c, CGFloat r, CGFloat g, CGFloat b, CGFloat a);
void CGContextSetGrayFillColor(const CGContextRef& c, CGFloat white, CGFloat a);
void CGContextSetGrayStrokeColor(const CGContextRef& c, CGFloat white, CGFloat a);
void CGContextSetFillColorWithColor(const CGContextRef& c, const CGColorRef& color);
void CGContextSetStrokeColorWithColor(const CGContextRef& c, const CGColorRef& color);
void CGContextSetAlpha(const CGContextRef& c, CGFloat alpha);
void CGContextSetBlendMode(const CGContextRef& c, CGBlendMode mode);
void CGContextSetLineWidth(const CGContextRef& c, CGFloat width);
void CGContextSetLineCap(const CGContextRef& c, CGLineCap cap);
void CGContextSetLineJoin(const CGContextRef& c, CGLineJoin join);
void CGContextSetMiterLimit(const CGContextRef& c, CGFloat limit);
// lengths of dashes and gaps in turn; no lengths (or count 0) draws solid lines. Negative lengths,
// or lengths that are all zero, are refused and leave the dash as it was.
void CGContextSetLineDash(const CGContextRef& c, CGFloat phase, const CGFloat* lengths, size_t count);
void CGContextSetShouldAntialias(const CGContextRef& c, bool antialias);
void CGContextSetInterpolationQuality(const CGContextRef& c, CGInterpolationQuality quality);

void CGContextBeginPath(const CGContextRef& c);
void CGContextMoveToPoint(const CGContextRef& c, CGFloat x, CGFloat y);
void CGContextAddLineToPoint(const CGContextRef& c, CGFloat x, CGFloat y);
void CGContextAddCurveToPoint(const CGContextRef& c, CGFloat c1x, CGFloat c1y, CGFloat c2x, CGFloat c2y, CGFloat x,
                              CGFloat y);
void CGContextAddQuadCurveToPoint(const CGContextRef& c, CGFloat cx, CGFloat cy, CGFloat x, CGFloat y);
void CGContextAddLines(const CGContextRef& c, const CGPoint* points, size_t count);
void CGContextAddRect(const CGContextRef& c, CGRect rect);
void CGContextAddRects(const CGContextRef& c, const CGRect* rects, size_t count);
void CGContextAddEllipseInRect(const CGContextRef& c, CGRect rect);
// The arc about (x, y); clockwise != 0 runs towards smaller angles.
void CGContextAddArc(const CGContextRef& c, CGFloat x, CGFloat y, CGFloat radius, CGFloat startAngle, CGFloat endAngle,
                     int clockwise);
// The arc of the given radius tangent to the lines from the current point to (x1, y1) and from
// there to (x2, y2).
void CGContextAddArcToPoint(const CGContextRef& c, CGFloat x1, CGFloat y1, CGFloat x2, CGFloat y2, CGFloat radius);
void CGContextAddPath(const CGContextRef& c, const CGPathRef& path);
void CGContextClosePath(const CGContextRef& c);
bool CGContextIsPathEmpty(const CGContextRef& c);
CGPoint CGContextGetPathCurrentPoint(const CGContextRef& c);
CGRect CGContextGetPathBoundingBox(const CGContextRef& c);

void CGContextDrawPath(const CGContextRef& c, CGPathDrawingMode mode);
void CGContextFillPath(const CGContextRef& c);
void CGContextEOFillPath(const CGContextRef& c);
void CGContextStrokePath(const CGContextRef& c);
// The rectangle functions leave the current path alone.
void CGContextFillRect(const CGContextRef& c, CGRect rect);
void CGContextFillRects(const CGContextRef& c, const CGRect* rects, size_t count);
void CGContextStrokeRect(const CGContextRef& c, CGRect rect);
void CGContextStrokeRectWithWidth(const CGContextRef& c, CGRect rect, CGFloat width);
void CGContextFillEllipseInRect(const CGContextRef& c, CGRect rect);
void CGContextStrokeEllipseInRect(const CGContextRef& c, CGRect rect);
// Pairs of points, each pair one separate line.
void CGContextStrokeLineSegments(const CGContextRef& c, const CGPoint* points, size_t count);
// Makes the rectangle transparent, whatever the blend mode.
void CGContextClearRect(const CGContextRef& c, CGRect rect);

void CGContextClip(const CGContextRef& c);
void CGContextEOClip(const CGContextRef& c);
void CGContextClipToRect(const CGContextRef& c, CGRect rect);
void CGContextClipToRects(const CGContextRef& c, const CGRect* rects, size_t count);
CGRect CGContextGetClipBoundingBox(const CGContextRef& c);

// Gradients fill the whole clip area. Without the options a linear gradient paints only between
// the lines through start and end (perpendicular to them), and a radial one only between its
// circles; each option extends the end colour beyond its side.
void CGContextDrawLinearGradient(const CGContextRef& c, const CGGradientRef& gradient, CGPoint start, CGPoint end,
                                 uint32_t options);
void CGContextDrawRadialGradient(const CGContextRef& c, const CGGradientRef& gradient, CGPoint startCentre,
                                 CGFloat startRadius, CGPoint endCentre, CGFloat endRadius, uint32_t options);
// The image scaled into rect, upright (its first row at the rectangle's top).
void CGContextDrawImage(const CGContextRef& c, CGRect rect, const CGImageRef& image);
// The image repeated over the whole clip area, each copy the size of rect, one of them at rect.
void CGContextDrawTiledImage(const CGContextRef& c, CGRect rect, const CGImageRef& image);

// A bitmap of width × height pixels, cleared to transparent. data, when given, is the caller's
// memory of bytesPerRow × height bytes (bytesPerRow 0 means the smallest), holding 32-bit
// premultiplied pixels in native byte order (alpha in the high byte), and must outlive the
// context; otherwise the context allocates its own. nullptr for anything but 8 bits per
// component in an RGB space, for an empty or too large size, or a row too short.
CGContextRef CGBitmapContextCreate(void* data, size_t width, size_t height, size_t bitsPerComponent, size_t bytesPerRow,
                                   const CGColorSpaceRef& space, uint32_t bitmapInfo);
// One pixel of such memory: a native 32-bit word, alpha in the high byte, then red, green and
// blue, each already premultiplied by alpha (which an opaque pixel leaves as it is).
inline uint32_t CGBitmapPixelWord(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) {
  return static_cast<uint32_t>(alpha) << 24 | static_cast<uint32_t>(red) << 16 | static_cast<uint32_t>(green) << 8 |
         blue;
}
size_t CGBitmapContextGetWidth(const CGContextRef& c);
size_t CGBitmapContextGetHeight(const CGContextRef& c);
size_t CGBitmapContextGetBytesPerRow(const CGContextRef& c);
void* CGBitmapContextGetData(const CGContextRef& c);
// A copy of the pixels as they are now; nullptr for a context that is not a bitmap.
CGImageRef CGBitmapContextCreateImage(const CGContextRef& c);
// The pixel at column x and row y of the bitmap (row 0 at the top), un-premultiplied.
CGPixel CGBitmapContextGetPixel(const CGContextRef& c, size_t x, size_t y);
