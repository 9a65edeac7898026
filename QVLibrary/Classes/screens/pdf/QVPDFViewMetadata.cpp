/*
 * Turns a loosely typed dictionary into typed page-view settings. Each entry is first reduced to
 * text by one shared helper and then parsed into a number, a flag or a rectangle, so a caller may
 * store either a number or its written form. Copying fills a fresh object field by field, so a
 * field added to the class has to be added to that transfer as well.
 */
#include "QVLibrary/Classes/screens/pdf/QVPDFViewMetadata.h"
#include "Platform/Foundation/NSClassRegistry.h"

#include "Platform/Foundation/NSString.h"
#include "QVLibrary/Classes/foundation/NSString_QVAdditions.h"

NS_REGISTER_CLASS(QVPDFViewMetadata);

Ref<NSString> QVPDFTextEntry(const Ref<NSDictionary>& dictionary, const std::string& key) {
  if (!dictionary) return nullptr;
  auto value = dictionary->objectForKey(key);
  if (!value) return nullptr;
  if (auto text = cast<NSString>(value)) return text;
  // A value that is not a string is read through its description, so the number 3 comes back as
  // "3".
  return NSString::stringWithString(value->description());
}

Ref<QVPDFViewMetadata> QVPDFViewMetadata::initWithDictionary(const Ref<NSDictionary>& dictionary) {
  // Assigned even when the key is absent, so a repeated init clears the name while the other
  // fields keep what they held.
  filename_ = QVPDFTextEntry(dictionary, "filename");
  if (auto page = QVPDFTextEntry(dictionary, "pageNumber")) {
    // intValue saturates at the 32-bit limits; a negative page counts as none given.
    pageNumber_ = static_cast<uint32_t>(std::max(0, page->intValue()));
  }
  if (auto scale = QVPDFTextEntry(dictionary, "scaleFactor")) scaleFactor_ = scale->floatValue();
  if (auto swipes = QVPDFTextEntry(dictionary, "acceptsSwipes")) acceptsSwipes_ = swipes->boolValue();
  if (auto frame = QVPDFTextEntry(dictionary, "frame")) frame_ = NSString_QVAdditions::qvCGRectValue(frame->string());
  if (auto dx = QVPDFTextEntry(dictionary, "dx")) dx_ = dx->floatValue();
  if (auto dy = QVPDFTextEntry(dictionary, "dy")) dy_ = dy->floatValue();
  return self<QVPDFViewMetadata>();
}

void QVPDFViewMetadata::getIvarsFrom(const QVPDFViewMetadata& other) {
  frame_ = other.frame_;
  filename_ = other.filename_;
  pageNumber_ = other.pageNumber_;
  scaleFactor_ = other.scaleFactor_;
  acceptsSwipes_ = other.acceptsSwipes_;
  dx_ = other.dx_;
  dy_ = other.dy_;
}

Ref<NSObject> QVPDFViewMetadata::copy() const {
  auto copied = alloc<QVPDFViewMetadata>();
  copied->getIvarsFrom(*this);
  return copied;
}
