#pragma once
// PDF documents as the drawing framework offers them: the file's objects are read through qpdf,
// its pages are drawn through poppler-glib. Both number pages from 1 in page-tree order, so a page
// number means the same page to either.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/CoreGraphics/CGContext.h"
#include "Platform/CoreGraphics/CGGeometry.h"

enum CGPDFObjectType {
  kCGPDFObjectTypeNull = 1,
  kCGPDFObjectTypeBoolean,
  kCGPDFObjectTypeInteger,
  kCGPDFObjectTypeReal,
  kCGPDFObjectTypeName,
  kCGPDFObjectTypeString,
  kCGPDFObjectTypeArray,
  kCGPDFObjectTypeDictionary,
  kCGPDFObjectTypeStream,
};

struct CGPDFObjectStorage;

// One object of a document, held by value. It shares the document's parsed file, so it stays
// readable for as long as it is held. The default object, and any object that cannot be read (a
// damaged entry, a missing key), is a null. Nothing here throws.
class CGPDFObject {
 public:
  CGPDFObject();
  explicit CGPDFObject(std::shared_ptr<const CGPDFObjectStorage> storage);

  CGPDFObjectType type() const;
  bool isNull() const { return type() == kCGPDFObjectTypeNull; }
  bool isDictionary() const { return type() == kCGPDFObjectTypeDictionary; }
  bool isArray() const { return type() == kCGPDFObjectTypeArray; }

  // Each gives false and leaves the value alone when the object is not of that type.
  bool getBoolean(bool* value) const;
  bool getInteger(long* value) const;
  // An integer or a real.
  bool getNumber(double* value) const;
  // A name's characters, without the slash.
  bool getName(std::string* value) const;
  // A string's text as UTF-8 (text strings in UTF-16 or the document encoding are converted).
  bool getString(std::string* value) const;

  // A dictionary's (or a stream's dictionary's) entry; a null when absent or not a dictionary.
  CGPDFObject objectForKey(const std::string& key) const;
  std::vector<std::string> keys() const;
  // An array's elements; 0 and nulls for anything else.
  size_t count() const;
  CGPDFObject objectAtIndex(size_t index) const;

  // True for the very same object of the file: one indirect object (number and generation).
  bool isSameObjectAs(const CGPDFObject& other) const;
  // The object and generation numbers of an indirect object; (0, 0) for a direct one.
  std::pair<int, int> objectReference() const;

 private:
  std::shared_ptr<const CGPDFObjectStorage> storage_;
};

class CGPDFDocument;

// One page of a document; it keeps its document open while it is held.
class CGPDFPage : public NSObject {
  NS_CLASS(CGPDFPage, NSObject)
 public:
  CGPDFPage() = default;
  CGPDFPage(Ref<CGPDFDocument> document, size_t pageNumber, CGPDFObject dictionary);
  const Ref<CGPDFDocument>& document() const { return document_; }
  size_t pageNumber() const { return pageNumber_; }
  const CGPDFObject& dictionary() const { return dictionary_; }
  // The page's "MediaBox", inherited from the page tree when the page has none; the US letter
  // size when neither has one.
  CGRect mediaBox() const;

 private:
  Ref<CGPDFDocument> document_;
  size_t pageNumber_ = 0;
  CGPDFObject dictionary_;
};

struct CGPDFDocumentStorage;

class CGPDFDocument : public NSObject {
  NS_CLASS(CGPDFDocument, NSObject)
 public:
  CGPDFDocument();
  ~CGPDFDocument() override;

  // Reads the file at the path; false when it is not a readable PDF file.
  bool openFile(const std::string& path);
  const std::string& path() const;
  size_t numberOfPages() const;
  // The page of that number, from 1; nil outside the document.
  Ref<CGPDFPage> page(size_t pageNumber);
  CGPDFObject catalog() const;
  // The document information dictionary, or a null.
  CGPDFObject info() const;

  // The drawing side of the document (a PopplerDocument), opened on first use and released with
  // the document; nullptr when poppler cannot read the file.
  void* popplerDocument();

 private:
  std::unique_ptr<CGPDFDocumentStorage> storage_;
};
using CGPDFDocumentRef = Ref<CGPDFDocument>;
using CGPDFPageRef = Ref<CGPDFPage>;

// The document at a file-system path, or nil when the file cannot be read as PDF.
CGPDFDocumentRef CGPDFDocumentCreateWithPath(const std::string& path);
size_t CGPDFDocumentGetNumberOfPages(const CGPDFDocumentRef& document);
CGPDFPageRef CGPDFDocumentGetPage(const CGPDFDocumentRef& document, size_t pageNumber);

// Draws the page in the context's current user space taken as the page's own space (points, y
// upward, the media box where the page puts it). Nothing is drawn for a nil page or context.
void CGContextDrawPDFPage(const CGContextRef& context, const CGPDFPageRef& page);
