/*
 * Chooses a document from the creation dictionary when the screen is made and loads it into a
 * fresh web view each time dataChanged runs, the first time from viewDidLoad. A ".txt" name,
 * another resource name and a URL request each have their own loader, and a name goes before a
 * request. A loader that finds no usable source reports it softly and leaves the new web view
 * empty. The web view's frame is measured separately, by layoutWebView, because it depends on the
 * bars around the screen.
 */
#include "QVLibrary/Classes/screens/documents/QVLocalWebViewController.h"

#include "Platform/Foundation/NSBundle.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSDeclaredProperty.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/Foundation/NSURL.h"
#include "Platform/UIKit/UINavigationController.h"
#include "QVLibrary/Classes/foundation/QVResourceFinder.h"
#include "QVLibrary/Classes/foundation/QVResourceNames.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/UIViewController_QVAdditions.h"

NS_REGISTER_CLASS(QVLocalWebViewController);
// Screens that open documents make this one by name (a reference page's links, for example).
NS_REGISTER_ACTION(QVLocalWebViewController,
                   "initWithDictionary:", [](QVLocalWebViewController& screen, const Ref<NSObject>& dictionary) {
                     // An argument that is not a dictionary becomes null here, which gives a
                     // screen without title or content.
                     return screen.initWithDictionary(cast<NSDictionary>(dictionary));
                   });

namespace {
// A page of one text, its line breaks kept, drawn as it stands.
std::string pageOfText(const std::string& text) {
  // The text is escaped before it goes between the tags, so a "<" in it shows as a character and
  // cannot open a tag.
  return "<html><head></head><body><div style=\"white-space: pre-wrap\">" + UIWebView::htmlEscaped(text) +
         "</div></body></html>";
}
}  // namespace

Ref<QVLocalWebViewController> QVLocalWebViewController::initWithDictionary(const Ref<NSDictionary>& dictionary) {
  if (!super::initWithDictionary(dictionary)) return nullptr;
  if (dictionary) {
    auto content = dictionary->objectForKey("content");
    // A string sets filename_ and leaves urlRequest_ null; a request does the reverse. With any
    // other value both stay unset, and dataChanged then shows an empty web view.
    if (auto name = cast<NSString>(content)) filename_ = name->string();
    urlRequest_ = cast<NSURLRequest>(content);
  }
  return self<QVLocalWebViewController>();
}

QVLocalWebViewController::~QVLocalWebViewController() {
  // webView() hands the view out, so it may outlive this screen and must not go on naming it as
  // delegate.
  if (webView_) webView_->setDelegate(Weak<UIWebViewDelegate>());
}

// Only a named resource can count as a video; a screen made from a URL request gives false.
bool QVLocalWebViewController::isVideo() const { return filename_ && filename_->ends_with("mp4"); }

void QVLocalWebViewController::viewDidLoad() {
  super::viewDidLoad();
  auto first = alloc<UIWebView>()->initWithFrame(view()->bounds());
  first->setDelegate(std::static_pointer_cast<UIWebViewDelegate>(self<QVLocalWebViewController>()));
  view()->addSubview(first);
  webView_ = first;
  layoutWebView();
  // Replaces the web view just added by a fully configured one and starts the first load.
  dataChanged();
}

void QVLocalWebViewController::dataChanged() {
  if (webView_) {
    webView_->removeFromSuperview();
    // A load still under way in the old view then no longer calls back to this screen.
    webView_->setDelegate(Weak<UIWebViewDelegate>());
  }
  // The new view starts with the full bounds; the next layoutWebView call fits it between the
  // bars.
  auto webView = alloc<UIWebView>()->initWithFrame(view()->bounds());
  webView->setMultipleTouchEnabled(true);
  webView->setScalesPageToFit(true);
  webView->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
  webView->setDataDetectorTypes(UIDataDetectorTypeNone);
  webView->setDelegate(std::static_pointer_cast<UIWebViewDelegate>(self<QVLocalWebViewController>()));
  view()->addSubview(webView);
  webView_ = webView;

  // This test must come first. For "notes.txt" the text loader looks up resource "notes.txt" of
  // type "html", while loadDocumentInView would split the name into "notes" and type "txt" and
  // look for another file.
  if (filename_ && filename_->ends_with(".txt")) {
    loadTextResource(*filename_, webView);
  } else if (filename_) {
    loadDocumentInView(filename_, webView);
  } else if (urlRequest_) {
    loadURLRequest(webView);
  }
}

void QVLocalWebViewController::loadTextResource(const std::string& name, const Ref<UIWebView>& webView) {
  // Looked up as written: the resource "NAME.txt" of type "html".
  if (!QVResourceNames::isSafeResourceName(name)) {
    reportErrorCondition();
    return;
  }
  const std::string path = QVResourceFinder::pathForResourceOfType(name, "html");
  // An empty path gives a null text, so a missing resource and an unreadable one end in the same
  // report.
  auto text = path.empty() ? nullptr : NSString::stringWithContentsOfFile(path);
  if (!text) {
    reportErrorCondition();
    return;
  }
  webView->loadHTMLStringBaseURL(pageOfText(text->string()), nullptr);
}

void QVLocalWebViewController::loadDocumentInView(const std::optional<std::string>& name,
                                                  const Ref<UIWebView>& webView) {
  if (!name || !QVResourceNames::isSafeResourceName(*name)) {
    reportErrorCondition();
    return;
  }
  std::string file = *name;
  // Makes sure that the split below finds a full stop. "guide" becomes "guide.html", split into
  // "guide" and "html"; "guide.en.html" is split into "guide" and "en.html".
  if (file.find('.') == std::string::npos) file += ".html";
  const std::size_t stop = file.find('.');
  const std::string resource = file.substr(0, stop);
  const std::string type = file.substr(stop + 1);
  // A name like "a.b/c" would give the type "b/c"; a type must not carry a path.
  if (type.find('/') != std::string::npos) {
    reportErrorCondition();
    return;
  }
  const std::string path = QVResourceFinder::pathForResourceOfType(resource, type);
  if (path.empty()) {
    reportErrorCondition();
    return;
  }
  // Tested after the lookup, so a video that is missing is reported instead of showing the notice.
  // A longer type such as "en.mp4" counts as a video too.
  if (type.ends_with("mp4")) {
    webView->loadHTMLStringBaseURL(pageOfText(kVideoNotice), nullptr);
    return;
  }
  auto url = NSURL::fileURLWithPath(path);
  if (!url) {
    reportErrorCondition();
    return;
  }
  webView->loadRequest(NSURLRequest::requestWithURL(url));
}

// The bundle test applies to file addresses alone; other requests are loaded as given.
void QVLocalWebViewController::loadURLRequest(const Ref<UIWebView>& webView) {
  // A file address is shown only when it resolves to a file of the main bundle.
  if (auto url = urlRequest_->URL();
      url && url->isFileURL() && !NSBundle::mainBundle()->containsFileAtPath(url->path())) {
    reportErrorCondition();
    return;
  }
  webView->loadRequest(urlRequest_);
}

CGRect QVLocalWebViewController::webViewFrame() {
  return UIViewController_QVAdditions::qvContentViewFrameWithStatusBarNavigationBarTabBar(self<UIViewController>(),
                                                                                          true, true, true);
}

void QVLocalWebViewController::layoutWebView() {
  if (webView_) webView_->setFrame(webViewFrame());
}

void QVLocalWebViewController::viewWillAppear(bool animated) {
  // The bar is brought back before layoutWebView measures the frame, which leaves room for it.
  if (auto navigation = navigationController()) navigation->setNavigationBarHiddenAnimated(false, animated);
  super::viewWillAppear(animated);
  layoutWebView();
}

void QVLocalWebViewController::viewDidAppear(bool animated) {
  super::viewDidAppear(animated);
  // Measured again once the screen is up, in case the bars changed while it was appearing.
  layoutWebView();
}

void QVLocalWebViewController::viewWillDisappear(bool animated) {
  // Appearing again only lays the view out, so the page stays blank until dataChanged loads the
  // content anew.
  if (isVideo() && webView_) webView_->loadRequest(NSURLRequest::requestWithURL(NSURL::URLWithString("about:blank")));
  super::viewWillDisappear(animated);
}

void QVLocalWebViewController::didRotateFromInterfaceOrientation(UIInterfaceOrientation orientation) {
  super::didRotateFromInterfaceOrientation(orientation);
  // The autoresizing mask set in dataChanged lets the frame follow the rotation; the reload lays
  // the page out for the new width.
  if (webView_) webView_->reload();
}
