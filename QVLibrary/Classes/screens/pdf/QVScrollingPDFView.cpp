/*
 * Builds a column or row of PDF page views from a single creation dictionary. Setup resolves the
 * file name to a path, opens the document once, then derives one dictionary per page from the
 * parent's and has the container factory make a view from each. The page size and page count then
 * give this view's frame and the scroll view's content size. The metadata must be set before the
 * path is resolved, and the document before the pages are counted.
 */
#include "QVLibrary/Classes/screens/pdf/QVScrollingPDFView.h"
#include "Platform/Foundation/NSClassRegistry.h"

#include <filesystem>

#include "Platform/Foundation/NSBundle.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/UIScrollView.h"
#include "QVLibrary/Classes/foundation/NSString_QVAdditions.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/layout/containers/QVContainerViewFactory.h"
#include "QVLibrary/Classes/screens/pdf/QVPDFView.h"

NS_REGISTER_CLASS(QVScrollingPDFView);
QV_REGISTER_CONTAINER_VIEW_CLASS(QVScrollingPDFView);

namespace {
bool endsWith(const std::string& text, const std::string& end) {
  // The length test comes first because the sizes are unsigned: for a text shorter than the
  // ending, the subtraction would wrap round.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}
}  // namespace

std::string QVScrollingPDFView::bundlePathForPDFFilename(const std::string& filename) {
  namespace fs = std::filesystem;
  if (filename.empty()) return {};
  const std::string named = endsWith(filename, ".pdf") ? filename : filename + ".pdf";
  std::error_code error;
  // Both paths are brought to canonical form, with links and ".." resolved, because the comparison
  // below works on path components alone. The weak form also accepts a path whose last parts do
  // not exist, so a missing file is left for the caller to notice.
  const fs::path bundle = fs::weakly_canonical(NSBundle::mainBundle()->bundlePath(), error);
  if (error) return {};
  fs::path path(named);
  if (path.is_relative()) path = bundle / path;
  path = fs::weakly_canonical(path, error);
  if (error) return {};
  const auto relative = path.lexically_relative(bundle);
  // A path outside the folder starts with "..": for the bundle /app, the name "../x" becomes
  // /x.pdf, which is "../x.pdf" relative to it. An empty result means that no relative path could
  // be formed.
  if (relative.empty() || *relative.begin() == "..") {
    reportErrorCondition();
    return {};
  }
  return path.string();
}

void QVScrollingPDFView::setupWithParentDictionary(const Ref<NSObject>& parent, const Ref<NSDictionary>& dictionary) {
  qvReset();
  setParent(parent);
  setSubviewArray({});
  setCreationDictionary(dictionary);
  // Set back to the default first, so a view set up again without this key does not keep the
  // previous dictionary's choice.
  shouldAddPageNumbers_ = true;
  setupWithMetadata(alloc<QVPDFViewMetadata>()->initWithDictionary(dictionary));
  const std::string path =
      metadata_->filename() ? bundlePathForPDFFilename(metadata_->filename()->string()) : std::string();
  std::error_code error;
  // Without a regular file no page views are made, and the height of 0 leaves the scroll view
  // nothing to scroll down to.
  if (path.empty() || !std::filesystem::is_regular_file(path, error)) {
    setWidthHeightWithParent(unsetLength, 0, parent);
    return;
  }
  qvDocument_ = alloc<QVPDFDocument>()->initWithPath(path);
  if (auto size = QVPDFTextEntry(dictionary, "pageSize"))
    pageSize_ = NSString_QVAdditions::qvCGSizeValue(size->string());
  if (auto offset = QVPDFTextEntry(dictionary, "offsetPerPDFPage")) {
    offsetPerPDFPage_ = NSString_QVAdditions::qvCGPointValue(offset->string());
  }
  if (auto numbers = QVPDFTextEntry(dictionary, "shouldAddPageNumbers")) shouldAddPageNumbers_ = numbers->boolValue();
  const size_t pages = nPages();
  const CGRect frame = metadata_->frame();
  for (size_t i = 1; i <= pages; ++i) {
    // Each page changes its own copy, so the entries written below reach neither the caller's
    // dictionary nor another page's.
    auto pageDictionary = NSMutableDictionary::dictionaryWithDictionary(dictionary);
    pageDictionary->setObjectForKey(NSString::stringWithString("QVPDFView"), "class");
    pageDictionary->setObjectForKey(NSString::stringWithFormat("%d", static_cast<int>(i)), "pageNumber");
    pageDictionary->setObjectForKey(qvDocument_, "qvDocument");
    // Pages are numbered from 1 but shifted from 0. With an offset of (0, 800), page 1 stays at
    // the frame's origin and page 3 lies 1600 lower.
    const CGFloat step = static_cast<CGFloat>(i - 1);
    const CGRect pageFrame =
        CGRectMake(frame.origin.x + step * offsetPerPDFPage_.x, frame.origin.y + step * offsetPerPDFPage_.y,
                   frame.size.width, frame.size.height);
    pageDictionary->setObjectForKey(NSString::stringWithString(NSString_QVAdditions::qvStringWithCGRect(pageFrame)),
                                    "frame");
    auto view = cast<QVPDFView>(QVContainerViewFactory::newViewWithParentDictionary(self<NSObject>(), pageDictionary));
    // A page that yields no view leaves a gap, since positions follow the page number and not the
    // number of views made.
    if (!view) continue;
    subviewArray().push_back(view);
    if (shouldAddPageNumbers_) view->addPageNLabel();
  }
  // The total length counts page sizes, not offsets: 5 pages of height 800 give 4000. "pageSize"
  // and "offsetPerPDFPage" therefore have to agree for the last page to end where the content
  // does.
  const CGFloat count = static_cast<CGFloat>(pages);
  if (scrollingIsHorizontal_) {
    setWidthHeightWithParent(count * pageSize_.width, unsetLength, parent);
  } else {
    setWidthHeightWithParent(unsetLength, count * pageSize_.height, parent);
  }
}

void QVScrollingPDFView::setWidthHeightWithParent(CGFloat width, CGFloat height, const Ref<NSObject>& parent) {
  const auto origin = QVPDFTextEntry(creationDictionary(), "origin");
  const CGPoint at = origin ? NSString_QVAdditions::qvCGPointValue(origin->string()) : CGPointZero;
  // The marker is an infinity, so an exact comparison works and no real length is mistaken for it;
  // 0 stays a genuine length.
  const CGFloat w = width == unsetLength ? pageSize_.width : width;
  const CGFloat h = height == unsetLength ? pageSize_.height : height;
  setFrame(CGRectMake(at.x, at.y, w, h));
  auto scrollView = cast<UIScrollView>(parent);
  // With a parent of another kind the frame above is still set, and only the content size is
  // skipped.
  if (checkCondition(scrollView != nullptr)) scrollView->setContentSize(CGSizeMake(w, h));
}

size_t QVScrollingPDFView::nPages() const {
  return qvDocument_ ? CGPDFDocumentGetNumberOfPages(qvDocument_->pdfDocumentRef()) : 0;
}
