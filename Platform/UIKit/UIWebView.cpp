/*
 * Shows one page at a time in a scroll view and decides what each request leads to: an HTML
 * string, a file of the main bundle, a blank page or a short notice. Loads go through schedule,
 * which defers them to the main queue, then perform, which asks the delegate, builds the
 * UIWebDocument and passes it to show for layout. UIWebDocumentView paints that document and
 * reports taps back, and a tapped link enters the same path again. The generation counter ties
 * these steps together: a queued load runs only if nothing newer was scheduled and nothing was
 * stopped since.
 */
#include "Platform/UIKit/UIWebView.h"

#include <cctype>
#include <cmath>

#include "Platform/Foundation/NSBundle.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/Foundation/dispatch.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIGraphics.h"
#include "Platform/UIKit/UITouch.h"
#include "Platform/UIKit/UIWebDocument.h"

NS_REGISTER_CLASS(UIWebView);

// The page inside the web view's scroll view: it draws the laid-out document and turns taps into
// link activations.
class UIWebDocumentView : public UIView {
  NS_CLASS(UIWebDocumentView, UIView)
 public:
  std::shared_ptr<UIWebDocument> document;
  // Weak, because the web view holds this view and a strong reference back would keep both alive
  // for good.
  Weak<UIWebView> webView;

  void drawRect(CGRect rect) override {
    if (document) document->drawInContext(UIGraphicsGetCurrentContext(), rect);
  }
  void touchesBegan(const UITouchSet& touches, UIEvent*) override {
    tracking_ = touches.size() == 1;
    if (tracking_) began_ = touches.front()->locationInView(self<UIView>());
  }
  void touchesMoved(const UITouchSet& touches, UIEvent*) override {
    if (!tracking_ || touches.empty()) return;
    const CGPoint p = touches.front()->locationInView(self<UIView>());
    // Once the finger has strayed, coming back does not make it a tap again. The distance is
    // straight from the start: 6 across and 9 down is about 10.8, too far.
    if (std::hypot(p.x - began_.x, p.y - began_.y) > kTapSlop) tracking_ = false;
  }
  void touchesEnded(const UITouchSet& touches, UIEvent*) override {
    if (!tracking_ || touches.size() != 1) return;
    tracking_ = false;
    const CGPoint p = touches.front()->locationInView(self<UIView>());
    // The locked reference keeps the web view alive through the tap, which can call out to its
    // delegate.
    if (auto owner = webView.lock()) owner->tapAtPagePoint(p);
  }
  void touchesCancelled(const UITouchSet&, UIEvent*) override { tracking_ = false; }

 private:
  static constexpr CGFloat kTapSlop = 10;  // a finger that moves further is scrolling, not tapping
  bool tracking_ = false;
  CGPoint began_;
};

namespace {

// Goes through the text once, so the '&' of an entity just written is not escaped again: "a<b&c"
// gives "a&lt;b&amp;c". Bytes of UTF-8 letters pass unchanged.
std::string escapedForHTML(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

// Both texts are escaped, since an address may hold characters that would otherwise be read as
// markup.
std::string noticePage(const std::string& line, const std::string& address) {
  return "<html><head><title>Not shown</title></head>"
         "<body style=\"font-family: Helvetica, sans-serif; font-size: 15px; margin: 12px; color: #333333\">"
         "<p>" +
         escapedForHTML(line) + "</p><p style=\"color: #0066CC\">" + escapedForHTML(address) + "</p></body></html>";
}

std::string lowercaseScheme(const Ref<NSURL>& url) {
  std::string scheme = url ? url->scheme() : "";
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return scheme;
}

Ref<NSURL> mainBundleFolderURL() {
  return NSURL::fileURLWithPathIsDirectory(NSBundle::mainBundle()->bundlePath(), true);
}

bool sameDocument(const Ref<NSURL>& a, const Ref<NSURL>& b) {
  if (!a || !b) return false;
  // Without a '#', find gives npos and the whole text is kept. Thus page.html, page.html#a and
  // page.html#b all count as the same document.
  auto withoutFragment = [](const std::string& text) { return text.substr(0, text.find('#')); };
  return withoutFragment(a->absoluteString()) == withoutFragment(b->absoluteString());
}

}  // namespace

std::string UIWebView::htmlEscaped(const std::string& text) { return escapedForHTML(text); }

Ref<UIWebView> UIWebView::initWithFrame(CGRect frame) {
  if (!super::initWithFrame(frame)) return nullptr;
  return self<UIWebView>();
}

UIWebView::~UIWebView() = default;

void UIWebView::setUp() {
  UIView::setUp();
  setBackgroundColor(UIColor::whiteColor());
  setOpaque(true);
  scrollView_ = alloc<UIScrollView>()->initWithFrame(bounds());
  scrollView_->setAlwaysBounceVertical(false);
  addSubview(scrollView_);
  documentView_ = alloc<UIWebDocumentView>();
  // The height stays 0 until layOutPage sizes the view to its page.
  documentView_->initWithFrame(CGRectMake(0, 0, bounds().size.width, 0));
  documentView_->webView = self<UIWebView>();
  documentView_->setBackgroundColor(UIColor::clearColor());
  documentView_->setOpaque(false);
  scrollView_->addSubview(documentView_);
}

void UIWebView::loadHTMLStringBaseURL(const std::string& html, const Ref<NSURL>& baseURL) {
  Load load;
  load.isString = true;
  load.html = html;
  load.baseURL = baseURL ? baseURL : mainBundleFolderURL();
  // A string has no address of its own, so its base stands in as the request: the delegate gets
  // something to judge, and tapAtPagePoint something to compare links with.
  load.request = NSURLRequest::requestWithURL(load.baseURL);
  schedule(load, UIWebViewNavigationTypeOther, true);
}

void UIWebView::loadRequest(const Ref<NSURLRequest>& request) {
  if (!request) return;
  Load load;
  load.request = request;
  schedule(load, UIWebViewNavigationTypeOther, true);
}

void UIWebView::reload() {
  // Repeats the last load the delegate let through, including the HTML of a string load, and asks
  // the delegate again.
  if (hasLoad_) schedule(lastLoad_, UIWebViewNavigationTypeReload, true);
}

void UIWebView::stopLoading() {
  // A block already queued cannot be taken back, but it will find a newer generation and do
  // nothing.
  ++generation_;
  loadPending_ = false;
}

std::string UIWebView::stringByEvaluatingJavaScriptFromString(const std::string&) const { return ""; }

// The newest call wins. Two loads in a row get generations 1 and 2; when the first block runs it
// sees 2 and returns, so the delegate hears of the second alone. The block holds the view weakly,
// so a waiting load does not keep it alive.
void UIWebView::schedule(const Load& load, UIWebViewNavigationType type, bool askDelegate) {
  const unsigned long generation = ++generation_;
  loadPending_ = true;
  Weak<UIWebView> weakSelf = self<UIWebView>();
  dispatch_async_main([weakSelf, generation, load, type, askDelegate] {
    auto view = weakSelf.lock();
    if (!view || view->generation_ != generation) return;
    view->perform(load, type, askDelegate);
  });
}

bool UIWebView::delegateAllows(const Ref<NSURLRequest>& request, UIWebViewNavigationType type) {
  auto delegate = delegate_.lock();
  return !delegate || delegate->webViewShouldStartLoadWithRequestNavigationType(self<UIWebView>(), request, type);
}

void UIWebView::perform(const Load& load, UIWebViewNavigationType type, bool askDelegate) {
  // The delegate may let go of the web view during one of its calls; this reference keeps it alive
  // to the end of the method.
  auto keep = self<UIWebView>();
  loadPending_ = false;
  // A refusal comes before anything is stored, so the current page, its request and what reload
  // would repeat stay as they were.
  if (askDelegate && !delegateAllows(load.request, type)) return;
  request_ = load.request;
  lastLoad_ = load;
  hasLoad_ = true;
  if (auto delegate = delegate_.lock()) delegate->webViewDidStartLoad(keep);

  const Ref<NSURL> url = load.request ? load.request->URL() : nullptr;
  const auto bundle = NSBundle::mainBundle();
  Ref<NSURLError> failure;
  std::string html;
  Ref<NSURL> base = load.baseURL;
  if (load.isString) {
    html = load.html;
  } else if (url && url->absoluteString() == "about:blank") {
    // The HTML stays empty without a failure, so an empty page is shown and reported as finished.
    base = url;
  } else if (const std::string path = UIWebDocument::pathOfReadableFile(url, bundle); !path.empty()) {
    if (auto text = NSString::stringWithContentsOfFile(path)) {
      html = text->string();
      base = url;
    } else {
      failure = NSURLError::errorWithCodeDescription(NSURLError::kFileDoesNotExist, "The page could not be read.");
    }
  } else {
    const std::string scheme = lowercaseScheme(url);
    const std::string address = url ? url->absoluteString() : "";
    // Such an address is not fetched. The notice is shown in its place, and the delegate is still
    // told that the load failed.
    html = noticePage(scheme == "http" || scheme == "https" ? kInternetNotice : kOtherNotice, address);
    base = mainBundleFolderURL();
    failure = NSURLError::errorWithCodeDescription(NSURLError::kUnsupportedURL, "This page is not shown here.");
  }
  // A file that could not be read leaves a failure and no HTML, so the page already on screen
  // stays. The notice has both and is shown.
  if (!failure || !html.empty()) show(std::make_unique<UIWebDocument>(html, base, bundle));
  // Fetched afresh, because the delegate may have changed or gone since webViewDidStartLoad.
  if (auto delegate = delegate_.lock()) {
    if (failure) {
      delegate->webViewDidFailLoadWithError(keep, failure);
    } else {
      delegate->webViewDidFinishLoad(keep);
    }
  }
}

void UIWebView::show(std::unique_ptr<UIWebDocument> document) {
  // The document is shared with the page view, so both must be switched together. Layout comes
  // next, and the explicit redraw is needed because a new page of the same size leaves the frame
  // unchanged.
  document_ = std::move(document);
  documentView_->document = document_;
  scrollView_->setContentOffset(CGPointZero);
  layOutPage();
  documentView_->setNeedsDisplay();
}

void UIWebView::layOutPage() const {
  const CGRect b = bounds();
  scrollView_->setFrame(b);
  const CGFloat height = document_ ? document_->layoutAtWidthViewportHeight(b.size.width, b.size.height) : 0;
  // The page view fills at least the visible area, while the content size keeps the true height.
  // In a 320 by 480 view a page 200 high gets a view of 480 but a content size of 200, so it has
  // nothing to scroll. Both are set only when they differ, so repeated layout passes change
  // nothing.
  const CGRect page = CGRectMake(0, 0, b.size.width, std::max(height, b.size.height));
  if (!CGRectEqualToRect(documentView_->frame(), page)) {
    documentView_->setFrame(page);
    documentView_->setNeedsDisplay();
  }
  if (scrollView_->contentSize().width != b.size.width || scrollView_->contentSize().height != height)
    scrollView_->setContentSize(CGSizeMake(b.size.width, height));
}

// Ignores the size offered and measures at the current width. These are the sizes layOutPage uses,
// so the layout on screen is not disturbed.
CGSize UIWebView::sizeThatFits(CGSize) const {
  const CGFloat width = bounds().size.width;
  if (!document_) return CGSizeMake(width, 0);
  return CGSizeMake(width, document_->layoutAtWidthViewportHeight(width, bounds().size.height));
}

void UIWebView::layoutSubviews() {
  UIView::layoutSubviews();
  layOutPage();
}

void UIWebView::setFrame(CGRect frame) {
  UIView::setFrame(frame);
  setNeedsLayout();
}

std::string UIWebView::pageTitle() const { return document_ ? document_->title() : ""; }

std::string UIWebView::pageText() const { return document_ ? document_->text() : ""; }

std::vector<UIWebView::Link> UIWebView::links() const {
  std::vector<Link> found;
  if (!document_) return found;
  const CGPoint offset = scrollView_->contentOffset();
  for (const auto& link : document_->links()) {
    // Turns page coordinates into the web view's own: with the page scrolled by 450, a link at y
    // 500 is reported at 50.
    found.push_back({link.href, CGRectOffset(link.frame, -offset.x, -offset.y)});
  }
  return found;
}

void UIWebView::tapAtPagePoint(CGPoint point) {
  if (!document_) return;
  auto url = document_->linkAtPoint(point);
  if (!url) return;
  auto request = NSURLRequest::requestWithURL(url);
  // Asked before the same-page test below, so the delegate hears of jumps within the page too.
  if (!delegateAllows(request, UIWebViewNavigationTypeLinkClicked)) return;
  // A link to a place in the same page keeps the page.
  if (request_ && sameDocument(url, request_->URL()) && !url->fragment().empty()) return;
  Load load;
  load.request = request;
  // The delegate has just agreed, so perform is told not to ask a second time.
  schedule(load, UIWebViewNavigationTypeLinkClicked, false);
}
