#pragma once
// The file that a link's destination lies in, as the PDF names it (its "Mac" or "F" entry, or a plain string).

#include <string>

#include "Platform/CoreGraphics/CGPDFDocument.h"
#include "Platform/Foundation/NSString.h"

class QVPDFFileSpecification : public NSObject {
  NS_CLASS(QVPDFFileSpecification, NSObject)
 public:
  // A dictionary gives its "Mac" string, else its "F" string; a string gives its own text;
  // anything else leaves the file name unset.
  Ref<QVPDFFileSpecification> initWithPDFObject(const CGPDFObject& object);
  Ref<QVPDFFileSpecification> initWithFilename(const std::string& filename);

  const std::string& filename() const { return filename_; }
  bool hasFilename() const { return hasFilename_; }
  // The name between the first "/" and the first ".pdf" after it, less a leading "TL".
  std::string filenameRoot() const;
  std::string thumbnailImageDirectoryPath() const;
  std::string description() const override;

 private:
  std::string filename_;
  bool hasFilename_ = false;
};
