/*
 * Takes a file name out of a PDF object or a plain string and derives a lesson-style root and a
 * thumbnail folder from it. Both initializers meet in initWithFilename, which stores the name and
 * marks it as set; the derived strings are worked out anew from it on each call.
 */
#include "QVLibrary/Classes/screens/pdf/QVPDFFileSpecification.h"
#include "Platform/Foundation/NSClassRegistry.h"

#include "Platform/Foundation/NSString.h"

NS_REGISTER_CLASS(QVPDFFileSpecification);

Ref<QVPDFFileSpecification> QVPDFFileSpecification::initWithPDFObject(const CGPDFObject& object) {
  std::string text;
  if (object.isDictionary()) {
    if (object.objectForKey("Mac").getString(&text) || object.objectForKey("F").getString(&text)) {
      return initWithFilename(text);
    }
  } else if (object.getString(&text)) {
    return initWithFilename(text);
  }
  // The object is still returned here, with hasFilename() false, so callers must test that flag
  // rather than the pointer.
  return self<QVPDFFileSpecification>();
}

Ref<QVPDFFileSpecification> QVPDFFileSpecification::initWithFilename(const std::string& filename) {
  filename_ = filename;
  hasFilename_ = true;
  return self<QVPDFFileSpecification>();
}

std::string QVPDFFileSpecification::filenameRoot() const {
  const size_t slash = filename_.find('/');
  const size_t start = slash == std::string::npos ? 0 : slash + 1;
  // ".pdf" is looked for only after the start, so "a.pdf/b" gives "b".
  const size_t end = filename_.find(".pdf", start);
  std::string root = filename_.substr(start, end == std::string::npos ? std::string::npos : end - start);
  // "x/TL05.pdf" is cut to "TL05" and then to "05", so the thumbnail folder becomes
  // "PL05/Thumbnails/".
  if (root.size() >= 2 && root.compare(0, 2, "TL") == 0) root.erase(0, 2);
  return root;
}

std::string QVPDFFileSpecification::thumbnailImageDirectoryPath() const {
  return "PL" + filenameRoot() + "/Thumbnails/";
}

std::string QVPDFFileSpecification::description() const {
  return NSStringWithFormat("QVPDFFileSpecification %@",
                            hasFilename_ ? NSString::stringWithString(filename_) : nullptr);
}
