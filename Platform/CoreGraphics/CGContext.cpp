// The drawing context itself: its state (saved and restored with cairo's), transforms, colours,
// line settings, and bitmap contexts.
#include "Platform/CoreGraphics/CGContext.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "Platform/CoreGraphics/CGContextInternal.h"

using namespace CGContextInternal;

namespace {

// The largest side cairo's image surfaces accept.
constexpr size_t kMaxBitmapSide = 32767;

CGAffineTransform fromCairo(const cairo_matrix_t& m) { return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0}; }
// cairo_matrix_t declares its fields in the order xx, yx, xy, yy, x0, y0, so this list fills it by
// position; b pairs with yx and c with xy.
cairo_matrix_t toCairo(const CGAffineTransform& t) { return {t.a, t.b, t.c, t.d, t.tx, t.ty}; }

// The reciprocal is tested too, because a tiny determinant such as 1e-310 is not zero yet gives
// infinity when inverted.
bool invertible(const CGAffineTransform& t) {
  CGFloat det = t.a * t.d - t.b * t.c;
  return isFiniteValue(t.a) && isFiniteValue(t.b) && isFiniteValue(t.c) && isFiniteValue(t.d) && isFiniteValue(t.tx) &&
         isFiniteValue(t.ty) && det != 0 && isFiniteValue(1 / det);
}

cairo_operator_t cairoOperator(CGBlendMode mode) {
  switch (mode) {
    case kCGBlendModeNormal: return CAIRO_OPERATOR_OVER;
    case kCGBlendModeMultiply: return CAIRO_OPERATOR_MULTIPLY;
    case kCGBlendModeScreen: return CAIRO_OPERATOR_SCREEN;
    case kCGBlendModeOverlay: return CAIRO_OPERATOR_OVERLAY;
    case kCGBlendModeDarken: return CAIRO_OPERATOR_DARKEN;
    case kCGBlendModeLighten: return CAIRO_OPERATOR_LIGHTEN;
    case kCGBlendModeColorDodge: return CAIRO_OPERATOR_COLOR_DODGE;
    case kCGBlendModeColorBurn: return CAIRO_OPERATOR_COLOR_BURN;
    case kCGBlendModeSoftLight: return CAIRO_OPERATOR_SOFT_LIGHT;
    case kCGBlendModeHardLight: return CAIRO_OPERATOR_HARD_LIGHT;
    case kCGBlendModeDifference: return CAIRO_OPERATOR_DIFFERENCE;
    case kCGBlendModeExclusion: return CAIRO_OPERATOR_EXCLUSION;
    case kCGBlendModeHue: return CAIRO_OPERATOR_HSL_HUE;
    case kCGBlendModeSaturation: return CAIRO_OPERATOR_HSL_SATURATION;
    case kCGBlendModeColor: return CAIRO_OPERATOR_HSL_COLOR;
    case kCGBlendModeLuminosity: return CAIRO_OPERATOR_HSL_LUMINOSITY;
    case kCGBlendModeClear: return CAIRO_OPERATOR_CLEAR;
    case kCGBlendModeCopy: return CAIRO_OPERATOR_SOURCE;
    case kCGBlendModeSourceIn: return CAIRO_OPERATOR_IN;
    case kCGBlendModeSourceOut: return CAIRO_OPERATOR_OUT;
    case kCGBlendModeSourceAtop: return CAIRO_OPERATOR_ATOP;
    case kCGBlendModeDestinationOver: return CAIRO_OPERATOR_DEST_OVER;
    case kCGBlendModeDestinationIn: return CAIRO_OPERATOR_DEST_IN;
    case kCGBlendModeDestinationOut: return CAIRO_OPERATOR_DEST_OUT;
    case kCGBlendModeDestinationAtop: return CAIRO_OPERATOR_DEST_ATOP;
    case kCGBlendModeXOR: return CAIRO_OPERATOR_XOR;
    case kCGBlendModePlusDarker: return CAIRO_OPERATOR_DARKEN;  // cairo has no plus-darker; the nearest
    case kCGBlendModePlusLighter: return CAIRO_OPERATOR_ADD;
  }
  // A mode not listed above paints normally.
  return CAIRO_OPERATOR_OVER;
}

// Points go through t first and then through the current transform. After a scale by 2, a
// translation by (10, 0) therefore moves the origin by 20 device units, not 10.
void transformBy(const CGContextRef& c, const CGAffineTransform& t) {
  if (!c || !c->cairo()) return;
  auto& s = c->state();
  CGAffineTransform current = s.singular ? s.singularCTM : CGContextGetCTM(c);
  CGAffineTransform next = CGAffineTransformConcat(t, current);
  if (invertible(next)) {
    cairo_matrix_t m = toCairo(next);
    cairo_set_matrix(c->cairo(), &m);
    // A singular transform can be undone by a later one: scales of 1e-200 on both axes underflow
    // the determinant to 0, and a following scale by 1e200 brings the product back to about 1.
    s.singular = false;
  } else {
    // cairo would put the whole context into an error state; remember the transform instead and
    // draw nothing until it is undone.
    s.singular = true;
    s.singularCTM = next;
    newPath(c);
  }
}

}  // namespace

// Takes its own reference to cr, so the caller still releases the one it has, but adopts
// ownedSurface without adding a reference; the destructor gives up both.
CGContext::CGContext(cairo_t* cr, cairo_surface_t* ownedSurface) : cr_(cairo_reference(cr)), bitmap_(ownedSurface) {
  // The platform's contexts start with lines 1 unit wide; cairo's start at 2.
  cairo_set_line_width(cr_, 1);
}

CGContext::~CGContext() {
  if (cr_) cairo_destroy(cr_);
  if (bitmap_) cairo_surface_destroy(bitmap_);
}

// The graphics state lives in two places: state_ holds the colours, alpha, blend mode and singular
// transform, while cairo holds its matrix, line settings and operator. Both stacks must be pushed
// and popped together, or a restore would mix settings of different levels.
void CGContext::save() {
  saved_.push_back(state_);
  cairo_save(cr_);
}

void CGContext::restore() {
  // The check also shields cairo, where a restore without a matching save puts the context into a
  // lasting error state.
  if (saved_.empty()) return;  // an unbalanced restore is ignored, as the platform does
  state_ = saved_.back();
  saved_.pop_back();
  cairo_restore(cr_);
}

CGContextRef CGContextCreateWithCairo(cairo_t* cr) {
  if (!cr) return nullptr;
  // No surface is handed over, so the bitmap functions below answer zero or null for such a
  // context.
  return alloc<CGContext>(cr, nullptr);
}

cairo_t* CGContextGetCairo(const CGContextRef& c) { return c ? c->cairo() : nullptr; }

void CGContextSaveGState(const CGContextRef& c) {
  if (c && c->cairo()) c->save();
}
void CGContextRestoreGState(const CGContextRef& c) {
  if (c && c->cairo()) c->restore();
}

void CGContextTranslateCTM(const CGContextRef& c, CGFloat tx, CGFloat ty) {
  transformBy(c, CGAffineTransformMakeTranslation(tx, ty));
}
void CGContextScaleCTM(const CGContextRef& c, CGFloat sx, CGFloat sy) {
  transformBy(c, CGAffineTransformMakeScale(sx, sy));
}
void CGContextRotateCTM(const CGContextRef& c, CGFloat angle) { transformBy(c, CGAffineTransformMakeRotation(angle)); }
void CGContextConcatCTM(const CGContextRef& c, CGAffineTransform t) { transformBy(c, t); }

CGAffineTransform CGContextGetCTM(const CGContextRef& c) {
  if (!c || !c->cairo()) return CGAffineTransformIdentity;
  // cairo still has the last invertible matrix at this point, which is not the transform the
  // caller has built up.
  if (c->state().singular) return c->state().singularCTM;
  cairo_matrix_t m;
  cairo_get_matrix(c->cairo(), &m);
  return fromCairo(m);
}

CGPoint CGContextConvertPointToDeviceSpace(const CGContextRef& c, CGPoint p) {
  return CGPointApplyAffineTransform(p, CGContextGetCTM(c));
}
CGPoint CGContextConvertPointToUserSpace(const CGContextRef& c, CGPoint p) {
  return CGPointApplyAffineTransform(p, CGAffineTransformInvert(CGContextGetCTM(c)));
}
bool CGContextPointIsInDrawingRange(const CGContextRef& c, CGPoint p) {
  if (!finitePoint(p.x, p.y)) return false;
  const CGPoint d = CGContextConvertPointToDeviceSpace(c, p);
  // The box is tested in device space because a finite point can still be carried far away by the
  // transform: x = 1000 under a scale of 1e9 lands at 1e12.
  return insideFarBox(d.x, d.y);
}

namespace {
// Numbers are limited as they are stored: 1.5 becomes 1, while -0.2 and NaN become 0.
void setDeviceColor(CGFloat* to, CGFloat r, CGFloat g, CGFloat b, CGFloat a) {
  to[0] = CGColorDeviceComponent(r), to[1] = CGColorDeviceComponent(g), to[2] = CGColorDeviceComponent(b);
  to[3] = CGColorDeviceComponent(a);
}
}  // namespace

// cairo has a single source for filling and stroking, so the two colours are kept apart in the
// state and this setter leaves cairo untouched. The stroke setter works the same way.
void CGContextSetRGBFillColor(const CGContextRef& c, CGFloat r, CGFloat g, CGFloat b, CGFloat a) {
  if (!c) return;
  setDeviceColor(c->state().fill, r, g, b, a);
}
void CGContextSetRGBStrokeColor(const CGContextRef& c, CGFloat r, CGFloat g, CGFloat b, CGFloat a) {
  if (!c) return;
  setDeviceColor(c->state().stroke, r, g, b, a);
}
void CGContextSetGrayFillColor(const CGContextRef& c, CGFloat w, CGFloat a) { CGContextSetRGBFillColor(c, w, w, w, a); }
void CGContextSetGrayStrokeColor(const CGContextRef& c, CGFloat w, CGFloat a) {
  CGContextSetRGBStrokeColor(c, w, w, w, a);
}
void CGContextSetFillColorWithColor(const CGContextRef& c, const CGColorRef& color) {
  if (!c || !color) return;
  CGFloat rgba[4];
  color->getRGBA(rgba);
  setDeviceColor(c->state().fill, rgba[0], rgba[1], rgba[2], rgba[3]);
}
void CGContextSetStrokeColorWithColor(const CGContextRef& c, const CGColorRef& color) {
  if (!c || !color) return;
  CGFloat rgba[4];
  color->getRGBA(rgba);
  setDeviceColor(c->state().stroke, rgba[0], rgba[1], rgba[2], rgba[3]);
}
void CGContextSetAlpha(const CGContextRef& c, CGFloat alpha) {
  // NaN has to be turned away beforehand, as std::clamp would let it through: its comparisons with
  // NaN are all false.
  if (c && !std::isnan(alpha)) c->state().alpha = std::clamp(alpha, 0.0, 1.0);
}
void CGContextSetBlendMode(const CGContextRef& c, CGBlendMode mode) {
  if (!c || !c->cairo()) return;
  // The mode is recorded here as well as set as cairo's operator; save() and restore() carry both,
  // so they stay in agreement.
  c->state().blendMode = mode;
  cairo_set_operator(c->cairo(), cairoOperator(mode));
}
void CGContextSetLineWidth(const CGContextRef& c, CGFloat width) {
  // A negative width becomes 0, while NaN or infinity leaves the previous width in force.
  if (c && c->cairo() && isFiniteValue(width)) cairo_set_line_width(c->cairo(), std::max(0.0, width));
}
void CGContextSetLineCap(const CGContextRef& c, CGLineCap cap) {
  if (!c || !c->cairo()) return;
  cairo_set_line_cap(c->cairo(), cap == kCGLineCapRound    ? CAIRO_LINE_CAP_ROUND
                                 : cap == kCGLineCapSquare ? CAIRO_LINE_CAP_SQUARE
                                                           : CAIRO_LINE_CAP_BUTT);
}
void CGContextSetLineJoin(const CGContextRef& c, CGLineJoin join) {
  if (!c || !c->cairo()) return;
  cairo_set_line_join(c->cairo(), join == kCGLineJoinRound   ? CAIRO_LINE_JOIN_ROUND
                                  : join == kCGLineJoinBevel ? CAIRO_LINE_JOIN_BEVEL
                                                             : CAIRO_LINE_JOIN_MITER);
}
void CGContextSetMiterLimit(const CGContextRef& c, CGFloat limit) {
  // The limit is the ratio of miter length to line width, which cannot be below 1, so smaller
  // numbers are raised to 1.
  if (c && c->cairo() && isFiniteValue(limit)) cairo_set_miter_limit(c->cairo(), std::max(1.0, limit));
}
void CGContextSetLineDash(const CGContextRef& c, CGFloat phase, const CGFloat* lengths, size_t count) {
  if (!c || !c->cairo() || !isFiniteValue(phase)) return;
  // No pattern means a solid line, and the phase no longer matters.
  if (!lengths || count == 0) {
    cairo_set_dash(c->cairo(), nullptr, 0, 0);
    return;
  }
  bool anyPositive = false;
  for (size_t i = 0; i < count; ++i) {
    // One bad length rejects the whole pattern and keeps the dash already set, since a negative
    // length would put cairo's context into an error state. So {4, 0} is accepted, but {4, -1} is
    // not.
    if (!isFiniteValue(lengths[i]) || lengths[i] < 0) return;
    anyPositive = anyPositive || lengths[i] > 0;
  }
  if (!anyPositive) return;  // cairo would fail the whole context on an all-zero dash
  std::vector<double> dashes(lengths, lengths + count);
  cairo_set_dash(c->cairo(), dashes.data(), static_cast<int>(count), phase);
}
void CGContextSetShouldAntialias(const CGContextRef& c, bool antialias) {
  if (c && c->cairo()) cairo_set_antialias(c->cairo(), antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
}
void CGContextSetInterpolationQuality(const CGContextRef& c, CGInterpolationQuality quality) {
  if (c) c->state().interpolationQuality = quality;
}

// Pixels are laid out as cairo's ARGB32: 32-bit words in the machine's byte order, with colours
// multiplied by alpha. The last argument, unnamed here, has no influence on that. Answers null
// when the request does not fit this layout or cairo cannot make the surface.
CGContextRef CGBitmapContextCreate(void* data, size_t width, size_t height, size_t bitsPerComponent, size_t bytesPerRow,
                                   const CGColorSpaceRef& space, uint32_t) {
  if (bitsPerComponent != 8 || !space || space->model() != kCGColorSpaceModelRGB) return nullptr;
  if (width == 0 || height == 0 || width > kMaxBitmapSide || height > kMaxBitmapSide) return nullptr;
  int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, static_cast<int>(width));
  cairo_surface_t* surface;
  if (data) {
    // Zero asks for the tightest rows, four bytes a pixel.
    if (bytesPerRow == 0) bytesPerRow = stride;
    // A row 10 pixels wide needs at least 40 bytes; 42 is refused because cairo wants rows aligned
    // to four bytes.
    if (bytesPerRow < width * 4 || bytesPerRow % 4 != 0) return nullptr;
    // cairo draws directly into the caller's memory, which must hold bytesPerRow times height
    // bytes and stay valid as long as the surface is used.
    surface = cairo_image_surface_create_for_data(static_cast<unsigned char*>(data), CAIRO_FORMAT_ARGB32,
                                                  static_cast<int>(width), static_cast<int>(height),
                                                  static_cast<int>(bytesPerRow));
  } else {
    // cairo picks the row length of its own memory, so the requested one is checked but not used:
    // asking for 64 bytes at width 10 still gives rows of 40. Callers walking the pixels should
    // take the step from CGBitmapContextGetBytesPerRow.
    if (bytesPerRow != 0 && bytesPerRow < width * 4) return nullptr;
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width), static_cast<int>(height));
  }
  // On failure cairo returns an error surface and not null, so the status has to be asked, and the
  // surface is released all the same.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  cairo_t* cr = cairo_create(surface);
  // The surface's reference passes to the context, which is why only cr is released below.
  auto context = alloc<CGContext>(cr, surface);
  cairo_destroy(cr);  // the context holds its own reference
  return context;
}

// Zero for a null context and for one that has no bitmap; the height and row length follow the
// same rule.
size_t CGBitmapContextGetWidth(const CGContextRef& c) {
  return c && c->bitmap() ? cairo_image_surface_get_width(c->bitmap()) : 0;
}
size_t CGBitmapContextGetHeight(const CGContextRef& c) {
  return c && c->bitmap() ? cairo_image_surface_get_height(c->bitmap()) : 0;
}
size_t CGBitmapContextGetBytesPerRow(const CGContextRef& c) {
  return c && c->bitmap() ? cairo_image_surface_get_stride(c->bitmap()) : 0;
}
void* CGBitmapContextGetData(const CGContextRef& c) {
  if (!c || !c->bitmap()) return nullptr;
  // Finishes any drawing cairo has pending, so that the bytes read through the pointer are up to
  // date. The pointer belongs to the surface and must not be freed by the caller.
  cairo_surface_flush(c->bitmap());
  return cairo_image_surface_get_data(c->bitmap());
}
CGImageRef CGBitmapContextCreateImage(const CGContextRef& c) {
  return c && c->bitmap() ? CGImageCreateFromCairoSurface(c->bitmap()) : nullptr;
}
CGPixel CGBitmapContextGetPixel(const CGContextRef& c, size_t x, size_t y) {
  // Without a bitmap the answer is a value-initialized pixel, so a caller cannot tell that case
  // from a real pixel with the same value.
  return c && c->bitmap() ? CGPixelFromCairoSurface(c->bitmap(), x, y) : CGPixel{};
}
