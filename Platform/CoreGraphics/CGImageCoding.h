#pragma once
// Decoding images from PNG, JPEG and SVG bytes, and encoding them as PNG. Decoding refuses images whose
// pixels would exceed kCGImageMaxSide on a side, so a crafted file cannot demand a huge bitmap.

#include <optional>
#include <string>
#include <string_view>

#include "Platform/CoreGraphics/CGImage.h"

inline constexpr size_t kCGImageMaxSide = 8192;

// nullptr for bytes that are not a PNG image.
CGImageRef CGImageCreateWithPNGData(std::string_view bytes);
// nullptr for bytes that are not a JPEG image in a colour space that turns into RGB.
CGImageRef CGImageCreateWithJPEGData(std::string_view bytes);
// The SVG drawn at scale pixels per user unit; nullptr for bytes that are not SVG or have no size.
CGImageRef CGImageCreateWithSVGData(std::string_view bytes, CGFloat scale);
std::optional<std::string> CGImagePNGData(const CGImageRef& image);
// Whether the bytes begin as a PNG file does.
bool CGImageDataLooksLikePNG(std::string_view bytes);
// Whether the bytes begin with a JPEG file's start-of-image marker.
bool CGImageDataLooksLikeJPEG(std::string_view bytes);
