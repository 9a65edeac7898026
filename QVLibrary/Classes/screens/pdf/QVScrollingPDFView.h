#pragma once
// Every page of a PDF document laid out along a scroll view, one page view each, sharing one
// document, each with its page number; the parent scroll view's content fits them all.

#include <limits>

#include "QVLibrary/Classes/layout/containers/QVContainerView.h"
#include "QVLibrary/Classes/screens/pdf/QVPDFDocument.h"
#include "QVLibrary/Classes/screens/pdf/QVPDFViewMetadata.h"

class QVScrollingPDFView : public QVContainerView {
  NS_CLASS(QVScrollingPDFView, QVContainerView)
 public:
  // A width or height to be taken from the page size.
  static constexpr CGFloat unsetLength = -std::numeric_limits<CGFloat>::infinity();

  // The file is the metadata's file name with ".pdf" added when missing, a relative one inside the
  // main bundle's folder; a file outside the bundle is refused. Then one QVPDFView per page, at
  // the metadata frame's origin plus (page − 1) × "offsetPerPDFPage".
  void setupWithParentDictionary(const Ref<NSObject>& parent, const Ref<NSDictionary>& dictionary) override;
  void setupWithMetadata(const Ref<QVPDFViewMetadata>& metadata) { metadata_ = metadata; }
  // The frame at "origin" with that size (an unset length from the page size), and the parent
  // scroll view's content size the same.
  void setWidthHeightWithParent(CGFloat width, CGFloat height, const Ref<NSObject>& parent);

  const Ref<QVPDFViewMetadata>& metadata() const { return metadata_; }
  const Ref<QVPDFDocument>& qvDocument() const { return qvDocument_; }
  CGSize pageSize() const { return pageSize_; }
  CGPoint offsetPerPDFPage() const { return offsetPerPDFPage_; }
  bool shouldAddPageNumbers() const { return shouldAddPageNumbers_; }
  bool scrollingIsHorizontal() const { return scrollingIsHorizontal_; }
  size_t nPages() const;
  Ref<UIView> containingScrollView() const { return superview(); }

  // The path of a file name as above; empty when it leaves the bundle.
  static std::string bundlePathForPDFFilename(const std::string& filename);

 private:
  Ref<QVPDFViewMetadata> metadata_;
  Ref<QVPDFDocument> qvDocument_;
  CGSize pageSize_ = CGSizeZero;
  CGPoint offsetPerPDFPage_ = CGPointZero;
  bool shouldAddPageNumbers_ = true;
  bool scrollingIsHorizontal_ = false;
};
