#pragma once
// Where a link or a named destination leads: a page of this document, a named destination, or a
// place in another file.

#include <cstdint>
#include <string>

#include "Platform/CoreGraphics/CGPDFDocument.h"
#include "Platform/Foundation/NSString.h"
#include "QVLibrary/Classes/screens/pdf/QVPDFFileSpecification.h"

// Posted by QVPDFDestination::go with the destination as its object; every PDF view listens.
inline constexpr const char* QVPDFDestinationNotification = "QVPDFDestinationNotification";

// Page values: pages count from 1; these mean something else.
inline constexpr int32_t QVPDFNoPageGiven = 0;
inline constexpr int32_t QVPDFNoMatchingPage = -1;
inline constexpr int32_t QVPDFNotInThisDocument = 2147483647;

class QVPDFDestination : public NSObject {
  NS_CLASS(QVPDFDestination, NSObject)
 public:
  Ref<QVPDFDestination> initWithDocumentPdfObject(const CGPDFDocumentRef& document, const CGPDFObject& object);
  // An explicit destination array: its first element names the page.
  Ref<QVPDFDestination> initWithDocumentPdfArray(const CGPDFDocumentRef& document, const CGPDFObject& array);
  // A destination in that file (nil for this one), page 0 and no name until they are set.
  Ref<QVPDFDestination> initWithFileSpecification(const Ref<QVPDFFileSpecification>& file);

  int32_t pageNumber() const { return pageNumber_; }
  void setPageNumber(int32_t page) { pageNumber_ = page; }
  const Ref<QVPDFFileSpecification>& file() const { return file_; }
  void setFile(const Ref<QVPDFFileSpecification>& file) { file_ = file; }
  const Ref<NSString>& destinationName() const { return destinationName_; }
  void setDestinationName(const Ref<NSString>& name) { destinationName_ = name; }

  // 2147483647 for a destination in another file, else the page.
  int32_t pageNumberInLocalDocument() const;
  bool isInternal() const { return !file_; }
  // Posts QVPDFDestinationNotification with this destination.
  void go();
  std::string description() const override;

 private:
  int32_t pageNumber_ = QVPDFNoPageGiven;
  Ref<QVPDFFileSpecification> file_;
  Ref<NSString> destinationName_;
};
