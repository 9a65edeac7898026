#pragma once
// One page of a shared PDF document, as a page view shows it, and the links on that page.

#include <cstdint>
#include <optional>
#include <vector>

#include "Platform/CoreGraphics/CGPDFDocument.h"
#include "QVLibrary/Classes/screens/pdf/QVPDFAction.h"
#include "QVLibrary/Classes/screens/pdf/QVPDFDocument.h"

class QVPDFLink : public NSObject {
  NS_CLASS(QVPDFLink, NSObject)
 public:
  Ref<QVPDFLink> initWithFrameAction(CGRect frame, const Ref<QVPDFAction>& action);
  CGRect frame() const { return frame_; }
  const Ref<QVPDFAction>& action() const { return action_; }

 private:
  CGRect frame_ = CGRectZero;
  Ref<QVPDFAction> action_;
};

// The links of a page, in the order of its "Annots": nullopt when the page has no annotations or
// when any annotation lacks a "Rect" of numbers; annotations without an "A" action are skipped.
std::optional<std::vector<Ref<QVPDFLink>>> linkArrayForPage(const CGPDFDocumentRef& document, size_t pageNumber);

class QVPDFPageModel : public NSObject {
  NS_CLASS(QVPDFPageModel, NSObject)
 public:
  Ref<QVPDFPageModel> initWithQVDocumentPageNumber(const Ref<QVPDFDocument>& document, uint32_t pageNumber);

  const Ref<QVPDFDocument>& qvDocument() const { return qvDocument_; }
  uint32_t pageNumber() const { return pageNumber_; }
  // 0 is stored as 1; a change of page drops the links.
  void setPageNumber(uint32_t pageNumber);
  CGPDFDocumentRef document() const;
  CGPDFPageRef page() const;
  size_t pageCount() const;

  const std::optional<std::vector<Ref<QVPDFLink>>>& linkArray();
  void loadLinkArray();
  void clearLinkArray();
  Ref<NSString> destinationNameForCurrentPage() const;

 private:
  Ref<QVPDFDocument> qvDocument_;
  uint32_t pageNumber_ = 1;
  bool linksLoaded_ = false;
  std::optional<std::vector<Ref<QVPDFLink>>> linkArray_;
};
