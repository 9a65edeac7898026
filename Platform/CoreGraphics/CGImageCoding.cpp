/*
 * Turns PNG and SVG bytes into images and writes images back out as PNG. Both decoders check the
 * pixel size against kCGImageMaxSide before a bitmap of that size is made: PNG reads its header,
 * SVG multiplies its own size by the scale. Cairo streams the PNG bytes through the two callbacks
 * below, while librsvg draws an SVG into a fresh cairo surface. Bad input ends in nullptr or
 * nullopt.
 */
#include "Platform/CoreGraphics/CGImageCoding.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <cstring>

namespace {
struct Reader {
  std::string_view bytes;
  size_t at = 0;
};

// Cairo's read callback: it hands over the full length or nothing. Since at moves only after this
// check, it stays within bytes and the subtraction cannot wrap.
cairo_status_t readPNG(void* closure, unsigned char* data, unsigned int length) {
  auto* r = static_cast<Reader*>(closure);
  if (r->bytes.size() - r->at < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, r->bytes.data() + r->at, length);
  r->at += length;
  return CAIRO_STATUS_SUCCESS;
}

cairo_status_t writePNG(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// The width and height of a PNG from its header, read before cairo allocates the pixels.
bool pngHeaderSize(std::string_view bytes, uint32_t& width, uint32_t& height) {
  if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return false;
  // Big-endian, so 00 00 01 00 gives 256. Each char goes through uint8_t first, because a signed
  // char of 0x80 or more would spread its sign bits over the result.
  auto be = [&](size_t at) {
    return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16) |
           (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
  };
  width = be(16);
  height = be(20);
  return true;
}
}  // namespace

bool CGImageDataLooksLikePNG(std::string_view bytes) { return bytes.substr(0, 8) == "\x89PNG\r\n\x1a\n"; }

CGImageRef CGImageCreateWithPNGData(std::string_view bytes) {
  uint32_t w = 0, h = 0;
  if (!CGImageDataLooksLikePNG(bytes) || !pngHeaderSize(bytes, w, h)) return nullptr;
  if (w == 0 || h == 0 || w > kCGImageMaxSide || h > kCGImageMaxSide) return nullptr;
  Reader reader{bytes};
  cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(readPNG, &reader);
  // The image gets a copy of the pixels, so the decoded surface is still owned here and is
  // released next.
  CGImageRef image = CGImageCreateFromCairoSurface(surface);
  cairo_surface_destroy(surface);
  return image;
}

CGImageRef CGImageCreateWithSVGData(std::string_view bytes, CGFloat scale) {
  // Written as !(scale > 0) so that NaN is refused too.
  if (bytes.empty() || !(scale > 0) || !std::isfinite(scale)) return nullptr;
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes.data()), bytes.size(), &error);
  if (!handle) {
    if (error) g_error_free(error);
    return nullptr;
  }
  double w = 0, h = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h)) {
    // No width and height: the view box gives the size.
    gboolean hasViewBox = FALSE;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
    if (hasViewBox) {
      w = viewBox.width;
      h = viewBox.height;
    }
  }
  // Rounded up so a partial pixel is kept: a width of 10.2 at scale 2 is 20.4 and takes 21 pixels.
  double pw = std::ceil(w * scale), ph = std::ceil(h * scale);
  CGImageRef image;
  // A document with no size leaves 0 here and fails, as does NaN.
  if (!(pw >= 1 && ph >= 1 && pw <= kCGImageMaxSide && ph <= kCGImageMaxSide)) {
    image = nullptr;
  } else {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(pw), int(ph));
    cairo_t* cr = cairo_create(surface);
    RsvgRectangle viewport{0, 0, w * scale, h * scale};
    bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    // A drawn surface passes to the image; otherwise it is destroyed here.
    image = drawn ? alloc<CGImage>(surface) : nullptr;
    if (!drawn) cairo_surface_destroy(surface);
    if (error) g_error_free(error);
  }
  g_object_unref(handle);
  return image;
}

std::optional<std::string> CGImagePNGData(const CGImageRef& image) {
  if (!image || !image->surface()) return std::nullopt;
  std::string out;
  if (cairo_surface_write_to_png_stream(image->surface(), writePNG, &out) != CAIRO_STATUS_SUCCESS) return std::nullopt;
  return out;
}
