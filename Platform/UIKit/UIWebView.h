#pragma once
// A view that shows an HTML page: a string with a base address, a file of the main bundle, or
// "about:blank". Pages are laid out by litehtml (UIWebDocument) at the view's width, inside the
// view's own scroll view, and drawn with the program's text measurer; links are followed on a tap.
// Nothing is ever fetched from the network, no script runs, and no file outside the main bundle is
// read: an address that is none of the three shows a local notice page naming it, and the load
// reports a failure.
//
// Loads happen on the main queue after the call, in this order: the delegate may refuse the
// request (should-start), then it hears of the start, and then of the finish (once per load) or the
// failure.

#include <memory>
#include <string>
#include <vector>

#include "Platform/Foundation/NSURLError.h"
#include "Platform/Foundation/NSURLRequest.h"
#include "Platform/UIKit/UIScrollView.h"
#include "Platform/UIKit/UIView.h"

class UIWebView;
class UIWebDocument;
class UIWebDocumentView;

enum UIWebViewNavigationType : long {
  UIWebViewNavigationTypeLinkClicked = 0,
  UIWebViewNavigationTypeFormSubmitted = 1,
  UIWebViewNavigationTypeBackForward = 2,
  UIWebViewNavigationTypeReload = 3,
  UIWebViewNavigationTypeFormResubmitted = 4,
  UIWebViewNavigationTypeOther = 5,
};

enum UIDataDetectorTypes : unsigned long {
  UIDataDetectorTypeNone = 0,
  UIDataDetectorTypePhoneNumber = 1 << 0,
  UIDataDetectorTypeLink = 1 << 1,
  UIDataDetectorTypeAddress = 1 << 2,
  UIDataDetectorTypeCalendarEvent = 1 << 3,
  UIDataDetectorTypeAll = ~0UL,
};

class UIWebViewDelegate {
 public:
  virtual ~UIWebViewDelegate() = default;
  // False keeps the page as it is and reports nothing more for that request.
  virtual bool webViewShouldStartLoadWithRequestNavigationType(const Ref<UIWebView>&, const Ref<NSURLRequest>&,
                                                               UIWebViewNavigationType) {
    return true;
  }
  virtual void webViewDidStartLoad(const Ref<UIWebView>&) {}
  virtual void webViewDidFinishLoad(const Ref<UIWebView>&) {}
  virtual void webViewDidFailLoadWithError(const Ref<UIWebView>&, const Ref<NSURLError>&) {}
};

class UIWebView : public UIView {
  NS_CLASS(UIWebView, UIView)
 public:
  // The notice pages' first lines.
  static constexpr const char* kInternetNotice = "This page is on the internet and is not shown here:";
  static constexpr const char* kOtherNotice =
      "This page is not among the application's documents and is not shown here:";
  // The text with &, <, >, " and ' written as HTML character references, for a page made of it.
  static std::string htmlEscaped(const std::string& text);

  Ref<UIWebView> initWithFrame(CGRect frame);
  ~UIWebView() override;

  Weak<UIWebViewDelegate> delegate() const { return delegate_; }
  void setDelegate(const Weak<UIWebViewDelegate>& delegate) { delegate_ = delegate; }
  Ref<UIScrollView> scrollView() const { return scrollView_; }

  // The page's text with the address that its relative links and images resolve against (nil: the
  // main bundle's folder).
  void loadHTMLStringBaseURL(const std::string& html, const Ref<NSURL>& baseURL);
  void loadRequest(const Ref<NSURLRequest>& request);
  // Loads the last request or string again.
  void reload();
  // Forgets a load that has not happened yet.
  void stopLoading();
  // The request of the page shown or being loaded (a string's is its base address).
  Ref<NSURLRequest> request() const { return request_; }
  bool isLoading() const { return loadPending_; }

  bool scalesPageToFit() const { return scalesPageToFit_; }
  void setScalesPageToFit(bool scales) { scalesPageToFit_ = scales; }
  unsigned long dataDetectorTypes() const { return dataDetectorTypes_; }
  void setDataDetectorTypes(unsigned long types) { dataDetectorTypes_ = types; }
  // No script runs here: always "".
  std::string stringByEvaluatingJavaScriptFromString(const std::string& script) const;

  // The view's width and the height of its page laid out at that width (0 without a page).
  CGSize sizeThatFits(CGSize size) const override;
  void layoutSubviews() override;
  void setFrame(CGRect frame) override;

  // What the page shows, for tests and scripts: its title, text and links (frames in this view's
  // coordinates, scrolling included).
  std::string pageTitle() const;
  std::string pageText() const;
  struct Link {
    std::string href;
    CGRect frame;
  };
  std::vector<Link> links() const;

  // The document view's part: a tap at a point of the page.
  void tapAtPagePoint(CGPoint point);

 protected:
  void setUp() override;

 private:
  struct Load {
    Ref<NSURLRequest> request;
    bool isString = false;
    std::string html;
    Ref<NSURL> baseURL;
  };
  void schedule(const Load& load, UIWebViewNavigationType type, bool askDelegate);
  void perform(const Load& load, UIWebViewNavigationType type, bool askDelegate);
  bool delegateAllows(const Ref<NSURLRequest>& request, UIWebViewNavigationType type);
  void show(std::unique_ptr<UIWebDocument> document);
  void layOutPage() const;

  Weak<UIWebViewDelegate> delegate_;
  Ref<UIScrollView> scrollView_;
  Ref<UIWebDocumentView> documentView_;
  std::shared_ptr<UIWebDocument> document_;
  Ref<NSURLRequest> request_;
  Load lastLoad_;
  bool hasLoad_ = false;
  bool loadPending_ = false;
  unsigned long generation_ = 0;
  bool scalesPageToFit_ = false;
  unsigned long dataDetectorTypes_ = UIDataDetectorTypePhoneNumber;
};
