// JPEG decoding through libjpeg, whose errors arrive by a long jump: nothing with a destructor may
// live in the decoding function across it, so that function deals in plain pointers only.
// jpeglib.h needs size_t and FILE declared before it.
#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include <cairo.h>
#include <jpeglib.h>

#include "Platform/CoreGraphics/CGImageCoding.h"

namespace {
struct JumpingErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

[[noreturn]] void jumpOnError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JumpingErrorManager*>(info->err)->jump, 1);
}
void keepQuiet(j_common_ptr) {}

// An ARGB32 surface of the decoded pixels (opaque), or nullptr for bytes that do not decode, for a
// colour space the library cannot turn into RGB, or for a side beyond the limit.
cairo_surface_t* decodeJPEG(const unsigned char* data, unsigned long size) {
  jpeg_decompress_struct info;
  JumpingErrorManager errors;
  cairo_surface_t* volatile surface = nullptr;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = jumpOnError;
  errors.base.output_message = keepQuiet;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    if (surface) cairo_surface_destroy(surface);
    return nullptr;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, size);
  jpeg_read_header(&info, TRUE);
  if (info.image_width == 0 || info.image_height == 0 || info.image_width > kCGImageMaxSide ||
      info.image_height > kCGImageMaxSide) {
    jpeg_destroy_decompress(&info);
    return nullptr;
  }
  // Cairo's ARGB32 is a native-endian word: B, G, R, A in memory on this machine.
  info.out_color_space = JCS_EXT_BGRA;
  jpeg_start_decompress(&info);
  surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(info.output_width),
                                       static_cast<int>(info.output_height));
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) std::longjmp(errors.jump, 1);
  cairo_surface_flush(surface);
  unsigned char* pixels = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = pixels + static_cast<size_t>(info.output_scanline) * static_cast<size_t>(stride);
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  cairo_surface_mark_dirty(surface);
  return surface;
}
}  // namespace

bool CGImageDataLooksLikeJPEG(std::string_view bytes) { return bytes.substr(0, 3) == "\xFF\xD8\xFF"; }

CGImageRef CGImageCreateWithJPEGData(std::string_view bytes) {
  if (!CGImageDataLooksLikeJPEG(bytes)) return nullptr;
  cairo_surface_t* surface =
      decodeJPEG(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  return surface ? alloc<CGImage>(surface) : nullptr;
}
