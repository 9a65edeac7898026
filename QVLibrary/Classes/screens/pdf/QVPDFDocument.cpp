/*
 * Opens a PDF file on first use and answers questions about its title and named destinations. The
 * title and the name tree are read through pdfDocumentRef(), which loads the file if needed, and
 * are then kept.
 */
#include "QVLibrary/Classes/screens/pdf/QVPDFDocument.h"
#include "Platform/Foundation/NSClassRegistry.h"

#include "Platform/Foundation/NSString.h"
#include "QVLibrary/Classes/foundation/QVDebug.h"
#include "QVLibrary/Classes/screens/pdf/QVPDFPageLookup.h"

NS_REGISTER_CLASS(QVPDFDocument);

Ref<QVPDFDocument> QVPDFDocument::initWithPath(const std::string& path) {
  filename_ = path;
  return self<QVPDFDocument>();
}

CGPDFDocumentRef QVPDFDocument::pdfDocumentRef() {
  // After a failed opening the reference is still null, so the next call tries again.
  if (!pdfDocumentRef_) loadDocumentWithFilename();
  return pdfDocumentRef_;
}

void QVPDFDocument::setPdfDocumentRef(const CGPDFDocumentRef& document) {
  if (document != pdfDocumentRef_) pdfDocumentRef_ = document;
}

void QVPDFDocument::loadDocumentWithFilename() {
  if (filename_.empty()) return;
  setPdfDocumentRef(openPDFDocument(filename_));
}

void QVPDFDocument::flush() {
  std::lock_guard<std::recursive_mutex> hold(flushLock_);
  // The old document is let go before the file is opened again. With an empty filename nothing is
  // reopened and the reference stays null.
  setPdfDocumentRef(nullptr);
  loadDocumentWithFilename();
}

Ref<NSString> QVPDFDocument::title() {
  if (!title_) {
    // Storing a null string first marks the title as looked up, so a document without one is not
    // searched again.
    title_ = Ref<NSString>();
    std::string text;
    if (auto document = pdfDocumentRef(); document && document->info().objectForKey("Title").getString(&text)) {
      title_ = NSString::stringWithString(text);
    }
  }
  return *title_;
}

void QVPDFDocument::loaddestinationNameTree() {
  QVDebug::sharedDebug()->checkForInfiniteRecursionWithDepth(QVPDFNameTree::maximumDepth);
  auto document = pdfDocumentRef();
  if (!document) return;
  CGPDFObject dests = document->catalog().objectForKey("Names").objectForKey("Dests");
  // Without a "Dests" dictionary the tree stays null, the page name lookups give nil, and the next
  // request looks again.
  if (dests.isDictionary()) {
    destinationNameTree_ = alloc<QVPDFNameTree>()->initWithPDFDocumentPdfDictionary(document, dests);
  }
}

Ref<QVPDFNameTree> QVPDFDocument::destinationNameTree() {
  if (!destinationNameTree_) loaddestinationNameTree();
  return destinationNameTree_;
}

Ref<NSString> QVPDFDocument::destinationNameForPageNumber(int32_t page) {
  auto tree = destinationNameTree();
  return tree ? tree->destinationNameForPageNumber(page) : nullptr;
}

Ref<NSString> QVPDFDocument::shortDestinationNameForPageNumber(int32_t page) {
  auto tree = destinationNameTree();
  return tree ? tree->shortDestinationNameForPageNumber(page) : nullptr;
}
