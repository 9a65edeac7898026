/*
 * Rejects a PDF without pages at opening, and turns a page reference from a destination into a
 * page number. pageNumberOfPDFObject chooses by the object's type and leaves page dictionaries to
 * a search through the document.
 */
#include "QVLibrary/Classes/screens/pdf/QVPDFPageLookup.h"
#include "Platform/Foundation/NSClassRegistry.h"

#include <cstdio>

#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/screens/pdf/QVPDFDestination.h"

CGPDFDocumentRef openPDFDocument(const std::string& path) {
  auto document = CGPDFDocumentCreateWithPath(path);
  if (!document || CGPDFDocumentGetNumberOfPages(document) == 0) {
    std::fputs(("`" + path + "' needs at least one page!").c_str(), stdout);
    std::fflush(stdout);
    return nullptr;
  }
  return document;
}

int32_t pageNumberOfPageDictionary(const CGPDFDocumentRef& document, const CGPDFObject& pageDictionary) {
  const size_t count = CGPDFDocumentGetNumberOfPages(document);
  // Pages count from 1, so the loop includes count itself. The search is linear and compares
  // object identity, so a different dictionary with equal contents does not match.
  for (size_t n = 1; n <= count; ++n) {
    auto page = CGPDFDocumentGetPage(document, n);
    if (page && page->dictionary().isSameObjectAs(pageDictionary)) return static_cast<int32_t>(n);
  }
  return QVPDFNoMatchingPage;
}

int32_t pageNumberOfPDFObject(const CGPDFDocumentRef& document, const CGPDFObject& object) {
  long integer = 0;
  switch (object.type()) {
    case kCGPDFObjectTypeNull: return QVPDFNoMatchingPage;
    // The integer is limited to the 32-bit range but not compared with the page count.
    case kCGPDFObjectTypeInteger: object.getInteger(&integer); return QVIntegerConversion::clampToInt32(integer);
    case kCGPDFObjectTypeDictionary: return pageNumberOfPageDictionary(document, object);
    default: checkCondition(false); return QVPDFNoMatchingPage;
  }
}
