// JPEG images decode by content into opaque pixels; bytes that do not decode, and images larger
// than the limit, give no image.
// jpeglib.h needs size_t and FILE declared before it.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <jpeglib.h>

#include "Platform/CoreGraphics/CGImageCoding.h"
#include "Platform/UIKit/UIImage.h"

namespace {
// A JPEG of w × h pixels, each given by colourAt (RGB, or one gray value per pixel when gray).
template <class Colour>
std::string encodeJPEG(int w, int h, bool gray, Colour colourAt) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(w);
  info.image_height = static_cast<JDIMENSION>(h);
  info.input_components = gray ? 1 : 3;
  info.in_color_space = gray ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<size_t>(w) * (gray ? 1 : 3));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      auto c = colourAt(x, y);
      if (gray) {
        row[x] = c[0];
      } else {
        for (int k = 0; k < 3; ++k) row[x * 3 + k] = c[k];
      }
    }
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&info, &r, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::string bytes(reinterpret_cast<char*>(buffer), size);
  std::free(buffer);
  return bytes;
}

void expectNear(CGPixel p, int r, int g, int b) {
  EXPECT_NEAR(p.r, r, 12);
  EXPECT_NEAR(p.g, g, 12);
  EXPECT_NEAR(p.b, b, 12);
  EXPECT_EQ(p.a, 255);
}
}  // namespace

TEST(CGImageJPEG, DecodesColourAndGrayImagesAsOpaquePixels) {
  auto halves = encodeJPEG(32, 16, false, [](int x, int) {
    return x < 16 ? std::vector<unsigned char>{220, 30, 30} : std::vector<unsigned char>{20, 40, 200};
  });
  ASSERT_TRUE(CGImageDataLooksLikeJPEG(halves));
  auto image = CGImageCreateWithJPEGData(halves);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width(), 32u);
  EXPECT_EQ(image->height(), 16u);
  expectNear(CGImageGetPixel(image, 4, 8), 220, 30, 30);
  expectNear(CGImageGetPixel(image, 28, 8), 20, 40, 200);

  auto gray = CGImageCreateWithJPEGData(encodeJPEG(
      8, 8, true, [](int, int y) { return std::vector<unsigned char>{static_cast<unsigned char>(y < 4 ? 0 : 200)}; }));
  ASSERT_TRUE(gray);
  expectNear(CGImageGetPixel(gray, 3, 1), 0, 0, 0);
  expectNear(CGImageGetPixel(gray, 3, 6), 200, 200, 200);

  // UIImage chooses the decoder by content, whatever the file is called.
  auto ui = UIImage::imageWithDataScale(halves, 2);
  ASSERT_TRUE(ui);
  EXPECT_EQ(ui->size().width, 16);
}

TEST(CGImageJPEG, RefusesBytesThatDoNotDecodeAndImagesBeyondTheLimit) {
  EXPECT_FALSE(CGImageCreateWithJPEGData(""));
  EXPECT_FALSE(CGImageCreateWithJPEGData("\xFF\xD8\xFF garbage that is no JPEG"));
  auto small = encodeJPEG(4, 4, false, [](int, int) { return std::vector<unsigned char>{9, 9, 9}; });
  EXPECT_FALSE(CGImageCreateWithJPEGData(small.substr(4))) << "no start-of-image marker";

  // The frame header (after the marker FF C0 and its length) holds the height and the width.
  auto huge = small;
  const size_t frame = huge.find("\xFF\xC0");
  ASSERT_NE(frame, std::string::npos);
  const unsigned side = kCGImageMaxSide + 1;
  huge[frame + 5] = static_cast<char>(side >> 8);
  huge[frame + 6] = static_cast<char>(side & 0xFF);
  EXPECT_FALSE(CGImageCreateWithJPEGData(huge));
}
