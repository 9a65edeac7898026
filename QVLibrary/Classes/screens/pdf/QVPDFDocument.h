#pragma once
// A PDF file among the resources: opened when first needed and reopened by flush, which gives back
// what the drawing side cached for the pages drawn so far; its title and named destinations.

#include <mutex>
#include <optional>
#include <string>

#include "Platform/CoreGraphics/CGPDFDocument.h"
#include "QVLibrary/Classes/screens/pdf/QVPDFNameTree.h"

class QVPDFDocument : public NSObject {
  NS_CLASS(QVPDFDocument, NSObject)
 public:
  // Keeps the path; nothing is opened yet.
  Ref<QVPDFDocument> initWithPath(const std::string& path);

  const std::string& filename() const { return filename_; }
  // The open document, opening the file first when none is open; nil when it cannot be opened.
  CGPDFDocumentRef pdfDocumentRef();
  void setPdfDocumentRef(const CGPDFDocumentRef& document);
  void loadDocumentWithFilename();
  // Drops the open document and opens the file again.
  void flush();

  // The information dictionary's "Title", read once; nil when there is none.
  Ref<NSString> title();
  void loaddestinationNameTree();
  // Built on first use; a document without named destinations looks again on every call.
  Ref<QVPDFNameTree> destinationNameTree();
  Ref<NSString> destinationNameForPageNumber(int32_t page);
  Ref<NSString> shortDestinationNameForPageNumber(int32_t page);

 private:
  std::string filename_;
  CGPDFDocumentRef pdfDocumentRef_;
  Ref<QVPDFNameTree> destinationNameTree_;
  std::optional<Ref<NSString>> title_;
  std::recursive_mutex flushLock_;
};
