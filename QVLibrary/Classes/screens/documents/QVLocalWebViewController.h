#pragma once
// Shows one document in a web view, made from a creation dictionary: "content" names a resource
// file (a page, a text, a video) or is a URL request, "barTitle" is the title. Only the
// application's own documents are shown: a name that could leave the resource folders is refused,
// and so is a file address outside the main bundle. A ".txt" resource is shown as plain text, and a
// video, which cannot be played here, shows a page saying so.

#include <optional>
#include <string>

#include "Platform/Foundation/NSURLRequest.h"
#include "Platform/UIKit/UIWebView.h"
#include "QVLibrary/Classes/screens/documents/QVDictionaryDrivenViewController.h"

class QVLocalWebViewController : public QVDictionaryDrivenViewController, public UIWebViewDelegate {
  NS_CLASS(QVLocalWebViewController, QVDictionaryDrivenViewController)
 public:
  // The notice shown for a video.
  static constexpr const char* kVideoNotice = "This video cannot be played here.";

  Ref<QVLocalWebViewController> initWithDictionary(const Ref<NSDictionary>& dictionary);
  ~QVLocalWebViewController() override;

  const Ref<UIWebView>& webView() const { return webView_; }
  // "content" when it is a string; nothing calls linkString, kept with the same value.
  const std::optional<std::string>& filename() const { return filename_; }
  const std::optional<std::string>& linkString() const { return filename_; }
  const Ref<NSURLRequest>& urlRequest() const { return urlRequest_; }
  bool isVideo() const;

  void viewDidLoad() override;
  // Replaces the web view by a new one (the old one leaves the view and forgets this screen as its
  // delegate) and loads the content into it.
  void dataChanged();
  // Loads the resource of that name ("NAME", "NAME.TYPE"; the type is everything after the first
  // full stop, ".html" when there is none). A missing or unsafe name, or one the resource folders
  // lack, is reported through the soft error report and loads nothing.
  void loadDocumentInView(const std::optional<std::string>& name, const Ref<UIWebView>& webView);

  // The content area below the status and navigation bars and above the tab bar.
  CGRect webViewFrame();
  void layoutWebView();

  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  // Blanks a video's page so that nothing goes on playing unseen.
  void viewWillDisappear(bool animated) override;
  void didRotateFromInterfaceOrientation(UIInterfaceOrientation orientation) override;
  UIInterfaceOrientationMask supportedInterfaceOrientations() const override { return UIInterfaceOrientationMaskAll; }

 private:
  void loadTextResource(const std::string& name, const Ref<UIWebView>& webView);
  void loadURLRequest(const Ref<UIWebView>& webView);

  Ref<UIWebView> webView_;
  std::optional<std::string> filename_;
  Ref<NSURLRequest> urlRequest_;
};
