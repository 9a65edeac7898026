#pragma once
// A container built from a dictionary that shows an HTML page of the resources: "localHTMLFileName"
// (without ".html"), found in the bundle "bundleName" (a NAME.bundle folder of the main bundle; the
// main bundle itself when missing). With "scrollAndZoomEnabled" (YES when missing) the page scrolls
// and scales inside the container and follows its size; without it the page does not scroll, and
// once loaded the container takes the page's height and tells a container scroll view above it, so
// that the scroll view's content grows to it.

#include <optional>
#include <string>

#include "Platform/UIKit/UIWebView.h"
#include "QVLibrary/Classes/layout/containers/QVContainerView.h"

class QVWebViewContainerView : public QVContainerView, public UIWebViewDelegate {
  NS_CLASS(QVWebViewContainerView, QVContainerView)
 public:
  // The base's, then a web view of the container's bounds with the container as its delegate,
  // then the page's names from the dictionary and dataChanged.
  Ref<QVWebViewContainerView> initWithParentDictionary(const Ref<NSObject>& parent,
                                                       const Ref<NSDictionary>& dictionary);
  Ref<QVWebViewContainerView> initWithParent(const Ref<NSObject>& parent) {
    return initWithParentDictionary(parent, nullptr);
  }
  ~QVWebViewContainerView() override;
  // The common setup, then "scrollAndZoomEnabled".
  void setupWithParentDictionary(const Ref<NSObject>& parent, const Ref<NSDictionary>& dictionary) override;

  // Applies the scrolling choice to the web view, switches its data detectors off and loads the page.
  void dataChanged();
  CGRect webViewFrame() const { return bounds(); }
  void layoutSubviews() override;
  // Without scrolling: the container takes the page's height (see above).
  void webViewDidFinishLoad(const Ref<UIWebView>& webView) override;

  // The page of that name in the page's bundle; none for no name, a name with "/", NUL or a leading
  // ".", a bundle that is missing (with the soft assertion) or a page that is not there.
  std::optional<std::string> filePathWithFileName(const std::optional<std::string>& name) const;
  std::optional<std::string> localHTMLFilePath() const { return filePathWithFileName(localHTMLFileName_); }
  void loadDocumentAtPathInView(const std::optional<std::string>& path, const Ref<UIWebView>& webView);
  void loadDocumentInView(const std::optional<std::string>& name, const Ref<UIWebView>& webView);
  // A new web view of the container's bounds in place of the old one, with the stored detectors.
  void recreateWebView();
  // A new web view showing the named page; NO, and nothing changed, when the name gives no page.
  bool recreateAndLoadDocument(const std::optional<std::string>& name);

  Ref<UIWebView> webView() const { return webView_; }
  const std::optional<std::string>& localHTMLFileName() const { return localHTMLFileName_; }
  void setLocalHTMLFileName(const std::optional<std::string>& name) { localHTMLFileName_ = name; }
  const std::optional<std::string>& bundleName() const { return bundleName_; }
  void setBundleName(const std::optional<std::string>& name) { bundleName_ = name; }
  bool scrollAndZoomEnabled() const { return scrollAndZoomEnabled_; }
  void setScrollAndZoomEnabled(bool enabled) { scrollAndZoomEnabled_ = enabled; }
  bool shouldRecreateWebViewOnReload() const { return shouldRecreateWebViewOnReload_; }
  void setShouldRecreateWebViewOnReload(bool recreate) { shouldRecreateWebViewOnReload_ = recreate; }
  // What a re-created web view is given; the first web view's own default until set.
  unsigned long webViewDataDetectorTypes() const { return webViewDataDetectorTypes_; }
  // Stored and given to the web view when they differ from the stored ones.
  void setWebViewDataDetectorTypes(unsigned long types);

 private:
  // A web view of the container's bounds, added and listened to.
  void installWebView();

  unsigned long webViewDataDetectorTypes_ = UIDataDetectorTypeNone;
  Ref<UIWebView> webView_;
  std::optional<std::string> localHTMLFileName_;
  std::optional<std::string> bundleName_;
  bool scrollAndZoomEnabled_ = true;
  bool shouldRecreateWebViewOnReload_ = false;
};
