/*
 * Shows a bundled HTML page in a web view that fills the container. Initialisation installs the
 * web view, reads the page's names and ends in dataChanged, which applies the scrolling choice,
 * resolves the names to a path and starts the load. When the page does not scroll,
 * webViewDidFinishLoad later sizes the container to the page, and layoutSubviews keeps the web
 * view on the container's bounds. The web view can be replaced while the container lives, so
 * delegate and detectors are set again for each new one.
 */
#include "QVLibrary/Classes/layout/containers/QVWebViewContainerView.h"

#include "Platform/Foundation/NSBundle.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSURL.h"
#include "QVLibrary/Classes/foundation/QVResourceNames.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/layout/QVBooleanText.h"
#include "QVLibrary/Classes/layout/containers/QVContainerScrollView.h"
#include "QVLibrary/Classes/layout/containers/QVContainerViewFactory.h"

NS_REGISTER_CLASS(QVWebViewContainerView);
QV_REGISTER_CONTAINER_VIEW_CLASS(QVWebViewContainerView);

namespace {
// A null dictionary reads as one without the key. Values that are not strings are taken by their
// description, and a missing key stays distinct from an empty text.
std::optional<std::string> textFor(const Ref<NSDictionary>& dictionary, const char* key) {
  const auto value = dictionary ? dictionary->objectForKey(key) : nullptr;
  if (!value) return std::nullopt;
  return value->description();
}
}  // namespace

Ref<QVWebViewContainerView> QVWebViewContainerView::initWithParentDictionary(const Ref<NSObject>& parent,
                                                                             const Ref<NSDictionary>& dictionary) {
  if (!super::initWithParentDictionary(parent, dictionary)) return nullptr;
  installWebView();
  // Read before dataChanged, which switches the detectors off; afterwards the web view's own
  // default could no longer be learned.
  webViewDataDetectorTypes_ = webView_->dataDetectorTypes();
  localHTMLFileName_ = textFor(dictionary, "localHTMLFileName");
  bundleName_ = textFor(dictionary, "bundleName");
  dataChanged();
  return self<QVWebViewContainerView>();
}

QVWebViewContainerView::~QVWebViewContainerView() {
  // webView() hands out references, so the web view can outlive the container and must not go on
  // calling it.
  if (webView_) webView_->setDelegate({});
}

void QVWebViewContainerView::setupWithParentDictionary(const Ref<NSObject>& parent,
                                                       const Ref<NSDictionary>& dictionary) {
  QVContainerView::setupWithParentDictionary(parent, dictionary);
  const auto enabled = textFor(dictionary, "scrollAndZoomEnabled");
  // A missing key gives YES without parsing; a key that is present is decided by readBoolean
  // alone.
  scrollAndZoomEnabled_ = !enabled || QVBooleanText::readBoolean(*enabled);
}

// Overwrites webView_ without taking an earlier web view off the container, so recreateWebView
// removes the old one before calling this.
void QVWebViewContainerView::installWebView() {
  webView_ = alloc<UIWebView>()->initWithFrame(webViewFrame());
  addSubview(webView_);
  webView_->setDelegate(std::static_pointer_cast<UIWebViewDelegate>(self<QVWebViewContainerView>()));
}

void QVWebViewContainerView::dataChanged() {
  if (!webView_) return;
  if (scrollAndZoomEnabled_) {
    webView_->setMultipleTouchEnabled(true);
    webView_->setScalesPageToFit(true);
    webView_->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
  } else {
    // A page that cannot scroll has to be shown at its full height, which is known only once it
    // has loaded; webViewDidFinishLoad does that part.
    webView_->scrollView()->setScrollEnabled(false);
    webView_->setScalesPageToFit(false);
  }
  // Only a re-created web view gets the stored detectors back.
  webView_->setDataDetectorTypes(UIDataDetectorTypeNone);
  loadDocumentAtPathInView(localHTMLFilePath(), webView_);
}

void QVWebViewContainerView::layoutSubviews() {
  QVContainerView::layoutSubviews();
  if (webView_) webView_->setFrame(webViewFrame());
}

void QVWebViewContainerView::webViewDidFinishLoad(const Ref<UIWebView>& webView) {
  if (scrollAndZoomEnabled_ || !webView) return;
  CGRect collapsed = webView->frame();
  // sizeToFit does not make a web view shorter than it already is, so the height is collapsed
  // first. A page 480 high in a web view 600 high then measures 480 and not 600.
  collapsed.size.height = 1;
  webView->setFrame(collapsed);
  webView->sizeToFit();
  // The container keeps its origin and takes the web view's size: at (0, 40) with a fitted web
  // view of 320 by 480 it becomes (0, 40, 320, 480). A repeated load with the same result stops at
  // the next line, without telling the scroll view again.
  const CGRect fitted{frame().origin, webView->frame().size};
  if (CGRectEqualToRect(fitted, frame())) return;
  setFrame(fitted);
  if (auto scroll = cast<QVContainerScrollView>(superview())) scroll->qvFrameChanged(self<UIView>());
}

std::optional<std::string> QVWebViewContainerView::filePathWithFileName(const std::optional<std::string>& name) const {
  // Names come from data: none of them may reach outside the bundle's folder.
  if (!name || !QVResourceNames::isSafeResourceName(*name)) return std::nullopt;
  Ref<NSBundle> bundle = NSBundle::mainBundle();
  // A rejected bundle name and a bundle that is not found both end as an empty folder, and so
  // share one soft assertion. A missing page returns none without it. With the bundle name "Help"
  // and the page "intro", the lookup is for intro.html inside Help.bundle.
  if (bundleName_) {
    const std::string folder = QVResourceNames::isSafeResourceName(*bundleName_)
                                   ? bundle->pathForResourceOfType(*bundleName_, "bundle")
                                   : std::string();
    bundle = folder.empty() ? nullptr : NSBundle::bundleWithPath(folder);
    if (!checkCondition(bundle != nullptr)) return std::nullopt;
  }
  const std::string path = bundle->pathForResourceOfType(*name, "html");
  if (path.empty()) return std::nullopt;
  return path;
}

void QVWebViewContainerView::loadDocumentAtPathInView(const std::optional<std::string>& path,
                                                      const Ref<UIWebView>& webView) {
  // Without a path no request is made, and the web view keeps what it was showing.
  if (path && webView) webView->loadRequest(NSURLRequest::requestWithURL(NSURL::fileURLWithPath(*path)));
}

void QVWebViewContainerView::loadDocumentInView(const std::optional<std::string>& name, const Ref<UIWebView>& webView) {
  loadDocumentAtPathInView(filePathWithFileName(name), webView);
}

void QVWebViewContainerView::recreateWebView() {
  if (webView_) {
    // The old page must not report to the container any more.
    webView_->setDelegate({});
    webView_->stopLoading();
    webView_->removeFromSuperview();
  }
  installWebView();
  webView_->setDataDetectorTypes(webViewDataDetectorTypes_);
}

bool QVWebViewContainerView::recreateAndLoadDocument(const std::optional<std::string>& name) {
  // The path is resolved before the old web view is taken down, otherwise a name that gives no
  // page would cost the page on display. The name is used for this load only: localHTMLFileName_
  // is unchanged, and a later dataChanged loads that page again.
  const auto path = filePathWithFileName(name);
  if (!path) return false;
  recreateWebView();
  loadDocumentAtPathInView(path, webView_);
  return true;
}

void QVWebViewContainerView::setWebViewDataDetectorTypes(unsigned long types) {
  if (types == webViewDataDetectorTypes_) return;
  webViewDataDetectorTypes_ = types;
  if (webView_) webView_->setDataDetectorTypes(types);
}
