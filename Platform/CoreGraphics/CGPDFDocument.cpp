/*
 * Reads a PDF file twice over, for two purposes: qpdf parses it at opening to give objects and
 * pages, and poppler opens the same path again on the first request to draw. Objects and pages are
 * small handles that share the parsed file, so they can outlive the call that made them. Calls
 * that read objects through qpdf run inside guarded, which turns an exception into a fallback
 * value. openFile has to succeed before there are pages, a catalog or an info dictionary to read.
 */
#include "Platform/CoreGraphics/CGPDFDocument.h"
#include "Platform/Foundation/NSClassRegistry.h"

#include <cairo.h>
#include <poppler.h>

// Nothing here uses qpdf's old smart pointer; saying so keeps its headers quiet.
#ifndef POINTERHOLDER_TRANSITION
#define POINTERHOLDER_TRANSITION 4
#endif
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

NS_REGISTER_CLASS(CGPDFDocument);
NS_REGISTER_CLASS(CGPDFPage);

// Holds the file next to the handle, because the handle reads its object from that file on demand.
struct CGPDFObjectStorage {
  std::shared_ptr<QPDF> file;
  // qpdf reads objects lazily, so even its reading calls are not const.
  mutable QPDFObjectHandle handle;
};

// popplerTried is kept apart from the pointer so that a failed opening is remembered and not
// repeated at each draw.
struct CGPDFDocumentStorage {
  std::string path;
  std::shared_ptr<QPDF> file;
  std::vector<QPDFObjectHandle> pages;
  PopplerDocument* poppler = nullptr;
  bool popplerTried = false;
};

namespace {
// Every qpdf call may throw on a damaged file; a damaged object reads as a null.
template <class F, class T>
T guarded(F&& f, T fallback) {
  try {
    return f();
  } catch (...) {
    return fallback;
  }
}

CGPDFObject wrap(const std::shared_ptr<QPDF>& file, QPDFObjectHandle handle) {
  return CGPDFObject(std::make_shared<const CGPDFObjectStorage>(CGPDFObjectStorage{file, std::move(handle)}));
}

// The deepest page tree walked for an inherited entry.
constexpr int kInheritanceDepth = 64;
}  // namespace

CGPDFObject::CGPDFObject() = default;
CGPDFObject::CGPDFObject(std::shared_ptr<const CGPDFObjectStorage> storage) : storage_(std::move(storage)) {}

// The getters below test this before they read, so a default object without storage is turned away
// there and storage_ is not dereferenced.
CGPDFObjectType CGPDFObject::type() const {
  if (!storage_) return kCGPDFObjectTypeNull;
  auto handle = storage_->handle;
  return guarded(
      [&] {
        switch (handle.getTypeCode()) {
          case ::ot_boolean: return kCGPDFObjectTypeBoolean;
          case ::ot_integer: return kCGPDFObjectTypeInteger;
          case ::ot_real: return kCGPDFObjectTypeReal;
          case ::ot_name: return kCGPDFObjectTypeName;
          case ::ot_string: return kCGPDFObjectTypeString;
          case ::ot_array: return kCGPDFObjectTypeArray;
          case ::ot_dictionary: return kCGPDFObjectTypeDictionary;
          case ::ot_stream: return kCGPDFObjectTypeStream;
          default: return kCGPDFObjectTypeNull;
        }
      },
      kCGPDFObjectTypeNull);
}

// A null value pointer is allowed here and in the getters that follow; the call is then a plain
// type test.
bool CGPDFObject::getBoolean(bool* value) const {
  if (type() != kCGPDFObjectTypeBoolean) return false;
  if (value) *value = guarded([&] { return storage_->handle.getBoolValue(); }, false);
  return true;
}

bool CGPDFObject::getInteger(long* value) const {
  if (type() != kCGPDFObjectTypeInteger) return false;
  if (value) *value = guarded([&] { return static_cast<long>(storage_->handle.getIntValue()); }, 0L);
  return true;
}

bool CGPDFObject::getNumber(double* value) const {
  auto t = type();
  if (t != kCGPDFObjectTypeInteger && t != kCGPDFObjectTypeReal) return false;
  if (value) *value = guarded([&] { return storage_->handle.getNumericValue(); }, 0.0);
  return true;
}

bool CGPDFObject::getName(std::string* value) const {
  if (type() != kCGPDFObjectTypeName) return false;
  if (value) {
    // qpdf gives names with their slash, so "/Page" comes out as "Page".
    std::string name = guarded([&] { return storage_->handle.getName(); }, std::string());
    *value = !name.empty() && name[0] == '/' ? name.substr(1) : name;
  }
  return true;
}

bool CGPDFObject::getString(std::string* value) const {
  if (type() != kCGPDFObjectTypeString) return false;
  if (value) *value = guarded([&] { return storage_->handle.getUTF8Value(); }, std::string());
  return true;
}

// Keys are passed without the slash, which is added for qpdf: "Parent" is looked up as "/Parent".
// The result shares this object's file.
CGPDFObject CGPDFObject::objectForKey(const std::string& key) const {
  auto t = type();
  if (t != kCGPDFObjectTypeDictionary && t != kCGPDFObjectTypeStream) return {};
  return guarded(
      [&] {
        auto handle = storage_->handle;
        auto dictionary = t == kCGPDFObjectTypeStream ? handle.getDict() : handle;
        if (!dictionary.hasKey("/" + key)) return CGPDFObject();
        return wrap(storage_->file, dictionary.getKey("/" + key));
      },
      CGPDFObject());
}

// Only a plain dictionary lists its keys; a stream gives an empty list, though objectForKey does
// look into its dictionary.
std::vector<std::string> CGPDFObject::keys() const {
  if (!isDictionary()) return {};
  return guarded(
      [&] {
        std::vector<std::string> result;
        for (const auto& key : storage_->handle.getKeys()) result.push_back(key.size() > 1 ? key.substr(1) : "");
        return result;
      },
      std::vector<std::string>());
}

size_t CGPDFObject::count() const {
  if (!isArray()) return 0;
  // The clamp comes before the cast, since a negative count would become a huge size_t.
  return guarded([&] { return static_cast<size_t>(std::max(0, storage_->handle.getArrayNItems())); }, size_t{0});
}

CGPDFObject CGPDFObject::objectAtIndex(size_t index) const {
  // count() is 0 for anything but an array, so this one test covers both type and range. It also
  // keeps the index within int for the cast below.
  if (index >= count()) return {};
  return guarded([&] { return wrap(storage_->file, storage_->handle.getArrayItem(static_cast<int>(index))); },
                 CGPDFObject());
}

// Object numbers mean something only within one parsed file, so the files are compared first; the
// same path opened twice gives different objects. A direct object has number 0 and is not the same
// as anything, itself included.
bool CGPDFObject::isSameObjectAs(const CGPDFObject& other) const {
  if (!storage_ || !other.storage_ || storage_->file != other.storage_->file) return false;
  auto reference = objectReference();
  return reference.first != 0 && reference == other.objectReference();
}

std::pair<int, int> CGPDFObject::objectReference() const {
  if (!storage_) return {0, 0};
  return guarded(
      [&] {
        auto objGen = storage_->handle.getObjGen();
        return std::make_pair(objGen.getObj(), objGen.getGen());
      },
      std::make_pair(0, 0));
}

CGPDFPage::CGPDFPage(Ref<CGPDFDocument> document, size_t pageNumber, CGPDFObject dictionary)
    : document_(std::move(document)), pageNumber_(pageNumber), dictionary_(std::move(dictionary)) {}

// Walks from the page up through "Parent" and takes the first box of four numbers; a box with
// another count or a non-number is passed over for the parent's. The corners become an origin and
// a size: [10 20 110 220] gives origin (10, 20) and size 100 by 200. Corners in the other order
// give negative sizes, which standardizing turns round.
CGRect CGPDFPage::mediaBox() const {
  CGPDFObject node = dictionary_;
  for (int depth = 0; depth < kInheritanceDepth && node.isDictionary(); ++depth) {
    CGPDFObject box = node.objectForKey("MediaBox");
    double corners[4] = {0, 0, 0, 0};
    if (box.count() == 4) {
      bool numeric = true;
      for (size_t i = 0; i < 4; ++i) numeric = box.objectAtIndex(i).getNumber(&corners[i]) && numeric;
      if (numeric) {
        return CGRectStandardize(CGRectMake(corners[0], corners[1], corners[2] - corners[0], corners[3] - corners[1]));
      }
    }
    node = node.objectForKey("Parent");
  }
  return CGRectMake(0, 0, 612, 792);
}

CGPDFDocument::CGPDFDocument() : storage_(std::make_unique<CGPDFDocumentStorage>()) {}

CGPDFDocument::~CGPDFDocument() {
  if (storage_->poppler) g_object_unref(storage_->poppler);
}

bool CGPDFDocument::openFile(const std::string& path) {
  // Kept for popplerDocument, which opens the file by this path later.
  storage_->path = path;
  try {
    auto file = std::make_shared<QPDF>();
    // Set before parsing, as processFile may already print warnings.
    file->setSuppressWarnings(true);
    file->processFile(path.c_str());
    storage_->file = file;
  } catch (...) {
    return false;
  }
  // A page tree that loops or is damaged leaves the document without pages.
  storage_->pages = guarded([&] { return storage_->file->getAllPages(); }, std::vector<QPDFObjectHandle>());
  return true;
}

const std::string& CGPDFDocument::path() const { return storage_->path; }

size_t CGPDFDocument::numberOfPages() const { return storage_->pages.size(); }

Ref<CGPDFPage> CGPDFDocument::page(size_t pageNumber) {
  if (pageNumber < 1 || pageNumber > storage_->pages.size()) return nullptr;
  // Pages count from 1 and the vector from 0. Each call makes a new page object, which holds a
  // reference to this document.
  return alloc<CGPDFPage>(self<CGPDFDocument>(), pageNumber, wrap(storage_->file, storage_->pages[pageNumber - 1]));
}

CGPDFObject CGPDFDocument::catalog() const {
  if (!storage_->file) return {};
  return guarded([&] { return wrap(storage_->file, storage_->file->getRoot()); }, CGPDFObject());
}

CGPDFObject CGPDFDocument::info() const {
  if (!storage_->file) return {};
  return guarded([&] { return wrap(storage_->file, storage_->file->getTrailer()); }, CGPDFObject())
      .objectForKey("Info");
}

// The caller borrows the pointer; the document keeps the reference and drops it in its destructor.
// The path must be absolute, as g_filename_to_uri gives null for a relative one and nothing is
// then drawn.
void* CGPDFDocument::popplerDocument() {
  if (!storage_->popplerTried) {
    storage_->popplerTried = true;
    gchar* uri = g_filename_to_uri(storage_->path.c_str(), nullptr, nullptr);
    if (uri) {
      storage_->poppler = poppler_document_new_from_file(uri, nullptr, nullptr);
      g_free(uri);
    }
  }
  return storage_->poppler;
}

CGPDFDocumentRef CGPDFDocumentCreateWithPath(const std::string& path) {
  auto document = alloc<CGPDFDocument>();
  return document->openFile(path) ? document : nullptr;
}

size_t CGPDFDocumentGetNumberOfPages(const CGPDFDocumentRef& document) {
  return document ? document->numberOfPages() : 0;
}

CGPDFPageRef CGPDFDocumentGetPage(const CGPDFDocumentRef& document, size_t pageNumber) {
  return document ? document->page(pageNumber) : nullptr;
}

void CGContextDrawPDFPage(const CGContextRef& context, const CGPDFPageRef& page) {
  cairo_t* cr = CGContextGetCairo(context);
  if (!cr || !page || !page->document()) return;
  auto* poppler = static_cast<PopplerDocument*>(page->document()->popplerDocument());
  if (!poppler) return;
  // Poppler counts pages from 0.
  PopplerPage* popplerPage = poppler_document_get_page(poppler, static_cast<int>(page->pageNumber() - 1));
  if (!popplerPage) return;
  double width = 0, height = 0;
  poppler_page_get_size(popplerPage, &width, &height);
  const CGRect box = page->mediaBox();
  cairo_save(cr);
  // Poppler puts the page's top left corner at the origin with y downward; page space has y upward
  // from the media box's own origin.
  cairo_translate(cr, box.origin.x, box.origin.y + height);
  // Cairo applies the latest transform first, so y is flipped and then shifted. With a box at the
  // origin and a height of 792, poppler's y of 0 lands on 792 and its 792 on 0.
  cairo_scale(cr, 1, -1);
  poppler_page_render(popplerPage, cr);
  cairo_restore(cr);
  g_object_unref(popplerPage);
}
