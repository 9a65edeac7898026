#pragma once
// One reference entry: a formula, a help page or a note made of parts that are files among the
// resources (png images, UTF-8 txt texts, html pages). The screen is a table: a title row, the parts
// shown so far, and, while parts remain hidden, an expander row naming the next part; a tap on it
// shows that part. Parts load when their rows are first asked for and stay loaded until a rotation
// lays everything out again at the new width.
//
// An entry is "; "-separated part names (or an indirect reference to one). The first name gives the
// title (up to its first ".", escapes removed) and the files: written without "?" and cut at its
// first ".", the base name and the type (png without a "."); n names give "<base> 1" ... "<base> n",
// one name gives "<base>". A part that is missing, of another type, or that does not decode shows
// the "Missing File Message" image (an empty row 44 points high when that is missing too). Names that
// could leave the bundle ("a/b", "..") count as missing.
//
// Links of html parts: "mailto:" opens the mail handler (UIApplication::openURL), "pushfile:NAME"
// pushes the document screen on the resource NAME, any other tapped link pushes the document screen
// on the request; the page itself loads anything else. The document screen is made by name
// (documentScreenClassName(), "initWithDictionary:"), and nothing is pushed while no such class is
// registered.

#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/NSTimer.h"
#include "Platform/UIKit/UITableView.h"
#include "Platform/UIKit/UIViewController.h"
#include "Platform/UIKit/UIWebView.h"

class UIFont;

class FormulaViewController : public UIViewController,
                              public UITableViewDataSource,
                              public UITableViewDelegate,
                              public UIWebViewDelegate {
  NS_CLASS(FormulaViewController, UIViewController)
 public:
  static constexpr const char* kMissingFileMessage = "Missing File Message";
  static constexpr CGFloat kMissingImageFallbackHeight = 44;
  static constexpr CGFloat minTitleHeight = 50;
  static constexpr CGFloat minExpanderCellHeight = 100;
  // A text part is measured within this height (and 20 points of padding added).
  static constexpr CGFloat kTextMeasureHeight = 1900;
  static constexpr CGFloat kTextFontSize = 18;
  // The retry of a page that measured 1 point or less.
  static constexpr double kWebViewRemeasureDelay = 0.2;

  Ref<FormulaViewController> initWithPartNames(const std::string& partNames);

  const std::vector<std::string>& partNames() const { return partNames_; }
  std::string unescapedPartNameAtIndex(NSInteger index) const;
  std::string computeTitle() const;
  // The path of part i (from 0), or of the missing-file image; "" when that is missing too.
  std::string filepathForPartAtIndex(NSInteger index) const;
  // Loads every part up to k that is not loaded yet, in order.
  void loadExplanationImageForPart(NSInteger k);

  CGRect tableViewFrame();
  CGFloat textLabelWidth();
  static Ref<UIFont> lookupCellFont();
  CGFloat lookupCellHeightWithText(const std::string& text) const;
  CGFloat titleCellHeight() const;
  CGFloat expanderCellHeight() const;
  void reloadAll();
  void sizeWebView(const Ref<NSTimer>& timer);

  // What is loaded: one object per part (a UIImage, a label, a web view, or an empty view) and its height.
  const std::vector<Ref<NSObject>>& explanationDetails() const { return explanationDetails_; }
  const std::vector<CGFloat>& explanationCellHeights() const { return explanationCellHeights_; }
  const std::optional<std::string>& expanderText() const { return expanderText_; }
  NSInteger nPartsCurrentlyDisplayed() const { return nPartsCurrentlyDisplayed_; }
  Ref<UITableView> myTableView() const { return myTableView_; }

  // The class of the screen that links open, made by name.
  virtual std::string documentScreenClassName() const { return "QVLocalWebViewController"; }

  void loadView() override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void willAnimateRotationToInterfaceOrientationDuration(UIInterfaceOrientation orientation, double duration) override;

  NSInteger tableViewNumberOfRowsInSection(const Ref<UITableView>& tableView, NSInteger section) override;
  Ref<UITableViewCell> tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                      const Ref<NSIndexPath>& indexPath) override;
  CGFloat tableViewHeightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                           const Ref<NSIndexPath>& indexPath) override;
  Ref<NSIndexPath> tableViewWillSelectRowAtIndexPath(const Ref<UITableView>& tableView,
                                                     const Ref<NSIndexPath>& indexPath) override;
  void tableViewDidSelectRowAtIndexPath(const Ref<UITableView>& tableView, const Ref<NSIndexPath>& indexPath) override;

  void webViewDidFinishLoad(const Ref<UIWebView>& webView) override;
  bool webViewShouldStartLoadWithRequestNavigationType(const Ref<UIWebView>& webView, const Ref<NSURLRequest>& request,
                                                       UIWebViewNavigationType type) override;

 private:
  bool isExpanderRow(NSInteger row) const;
  void appendMissingPart();
  void appendPartAtPath(const std::string& path);
  void recordHeightOfWebView(const Ref<UIWebView>& webView, CGFloat height);
  void pushDocumentScreenWithContent(const Ref<NSObject>& content);

  std::vector<std::string> partNames_;
  std::vector<Ref<NSObject>> explanationDetails_;
  std::vector<CGFloat> explanationCellHeights_;
  std::optional<std::string> expanderText_;
  Ref<UITableView> myTableView_;
  NSInteger nPartsCurrentlyDisplayed_ = 1;
  UIInterfaceOrientation lastKnownOrientation_ = UIInterfaceOrientationPortrait;
};
