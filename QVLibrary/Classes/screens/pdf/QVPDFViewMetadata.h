#pragma once
// What a PDF page view is told by its creation dictionary: the file, the page, the scale, the
// shift, the frame and whether swipes turn pages.

#include <cstdint>
#include <string>

#include "Platform/CoreGraphics/CGGeometry.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSString.h"

class QVPDFViewMetadata : public NSObject {
  NS_CLASS(QVPDFViewMetadata, NSObject)
 public:
  // "filename", "pageNumber" (a negative number counts as 0), "scaleFactor", "acceptsSwipes",
  // "frame", "dx" and "dy"; a missing key leaves its zero value.
  Ref<QVPDFViewMetadata> initWithDictionary(const Ref<NSDictionary>& dictionary);
  void getIvarsFrom(const QVPDFViewMetadata& other);
  bool respondsToCopy() const override { return true; }
  Ref<NSObject> copy() const override;

  const Ref<NSString>& filename() const { return filename_; }
  uint32_t pageNumber() const { return pageNumber_; }
  float scaleFactor() const { return scaleFactor_; }
  bool acceptsSwipes() const { return acceptsSwipes_; }
  CGRect frame() const { return frame_; }
  float dx() const { return dx_; }
  float dy() const { return dy_; }

 private:
  Ref<NSString> filename_;
  uint32_t pageNumber_ = 0;
  float scaleFactor_ = 0;
  bool acceptsSwipes_ = false;
  CGRect frame_ = CGRectZero;
  float dx_ = 0;
  float dy_ = 0;
};

// The text form of a dictionary entry (a number's or a string's), or nil when it is absent.
Ref<NSString> QVPDFTextEntry(const Ref<NSDictionary>& dictionary, const std::string& key);
