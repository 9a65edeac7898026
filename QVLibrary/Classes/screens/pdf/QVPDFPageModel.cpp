/*
 * Keeps the current page number of a shared document and the links found on that page. The links
 * are read at the first call of linkArray and kept until the page changes or clearLinkArray is
 * called. The document and page are fetched from the shared document on each call instead of being
 * stored here.
 */
#include "QVLibrary/Classes/screens/pdf/QVPDFPageModel.h"
#include "Platform/Foundation/NSClassRegistry.h"

#include "QVLibrary/Classes/foundation/QVGeometry.h"

NS_REGISTER_CLASS(QVPDFLink);
NS_REGISTER_CLASS(QVPDFPageModel);

Ref<QVPDFLink> QVPDFLink::initWithFrameAction(CGRect frame, const Ref<QVPDFAction>& action) {
  frame_ = frame;
  action_ = action;
  return self<QVPDFLink>();
}

std::optional<std::vector<Ref<QVPDFLink>>> linkArrayForPage(const CGPDFDocumentRef& document, size_t pageNumber) {
  auto page = CGPDFDocumentGetPage(document, pageNumber);
  if (!page) return std::nullopt;
  CGPDFObject annotations = page->dictionary().objectForKey("Annots");
  if (!annotations.isArray()) return std::nullopt;
  // From here on the result can be an empty list, which means annotations without actions, as
  // opposed to nullopt.
  std::vector<Ref<QVPDFLink>> links;
  for (size_t i = 0, n = annotations.count(); i < n; ++i) {
    CGPDFObject annotation = annotations.objectAtIndex(i);
    CGPDFObject rect = annotation.objectForKey("Rect");
    if (!annotation.isDictionary() || !rect.isArray()) return std::nullopt;
    double corners[4] = {0, 0, 0, 0};
    // Every element must be a number, but only the first four are used; a shorter array leaves the
    // remaining corners at 0.
    for (size_t k = 0; k < rect.count(); ++k) {
      double value = 0;
      // One element that is not a number voids the links of the whole page.
      if (!rect.objectAtIndex(k).getNumber(&value)) return std::nullopt;
      if (k < 4) corners[k] = value;
    }
    CGPDFObject actionDictionary = annotation.objectForKey("A");
    if (!actionDictionary.isDictionary()) continue;
    auto action = alloc<QVPDFAction>()->initWithPDFActionDictionaryDocument(actionDictionary, document);
    links.push_back(alloc<QVPDFLink>()->initWithFrameAction(
        rectWithCorners(corners[0], corners[1], corners[2], corners[3]), action));
  }
  return links;
}

Ref<QVPDFPageModel> QVPDFPageModel::initWithQVDocumentPageNumber(const Ref<QVPDFDocument>& document,
                                                                 uint32_t pageNumber) {
  qvDocument_ = document;
  setPageNumber(pageNumber);
  return self<QVPDFPageModel>();
}

void QVPDFPageModel::setPageNumber(uint32_t pageNumber) {
  const uint32_t stored = pageNumber == 0 ? 1 : pageNumber;
  // Compared before the new number is stored, since afterwards a change could no longer be seen
  // and the old page's links would remain. Setting 0 while on page 1 counts as no change.
  if (stored != pageNumber_) clearLinkArray();
  pageNumber_ = stored;
}

// Asking again each time makes the model follow the document when flush has reopened it.
CGPDFDocumentRef QVPDFPageModel::document() const { return qvDocument_ ? qvDocument_->pdfDocumentRef() : nullptr; }

CGPDFPageRef QVPDFPageModel::page() const { return CGPDFDocumentGetPage(document(), pageNumber_); }

size_t QVPDFPageModel::pageCount() const { return CGPDFDocumentGetNumberOfPages(document()); }

const std::optional<std::vector<Ref<QVPDFLink>>>& QVPDFPageModel::linkArray() {
  // The separate flag is needed because nullopt is also a valid result; without it, a page with no
  // links would be read again on each call. The reference returned is to the member itself, so
  // copy the list before doing something that may change the page.
  if (!linksLoaded_) loadLinkArray();
  return linkArray_;
}

void QVPDFPageModel::loadLinkArray() {
  linkArray_ = linkArrayForPage(document(), pageNumber_);
  linksLoaded_ = true;
}

void QVPDFPageModel::clearLinkArray() {
  linkArray_.reset();
  linksLoaded_ = false;
}

Ref<NSString> QVPDFPageModel::destinationNameForCurrentPage() const {
  return qvDocument_ ? qvDocument_->destinationNameForPageNumber(static_cast<int32_t>(pageNumber_)) : nullptr;
}
