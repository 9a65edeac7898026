/*
 * Turns a list of part names into table rows and loads the matching files on demand. Both the
 * height and the cell callbacks go through one loader, which appends to two parallel vectors, so
 * index i in each belongs to part i and to table row i + 1. Pages get a provisional height first;
 * once they finish loading, their measured height replaces it and the table is reloaded. Rotation
 * empties both vectors but keeps the number of parts shown, so the same rows come back at the new
 * width.
 */
#include "Classes/calculator/reference/FormulaViewController.h"

#include <algorithm>

#include "Classes/calculator/HXRequirementsAdditions.h"
#include "Classes/calculator/reference/CopyPasteLabel.h"
#include "Classes/calculator/reference/ExplanationCell.h"
#include "Classes/calculator/reference/LookupCell.h"
#include "Classes/calculator/reference/ReferenceEntryText.h"
#include "Platform/CoreGraphics/CGImageCoding.h"
#include "Platform/Foundation/NSAtomicFile.h"
#include "Platform/Foundation/NSBundle.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSPathUtilities.h"
#include "Platform/Foundation/NSStringPercentEncoding.h"
#include "Platform/Foundation/NSStringUTF16.h"
#include "Platform/UIKit/NSStringDrawing.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UIImage.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UIScreen.h"
#include "QVLibrary/Classes/foundation/NSString_QVAdditions.h"
#include "QVLibrary/Classes/foundation/QVResourceNames.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"
#include "QVLibrary/Classes/foundation/UITableView_QVAdditions.h"
#include "QVLibrary/Classes/foundation/UIViewController_QVAdditions.h"
#include "QVLibrary/Classes/layout/views/QVLabel.h"

NS_REGISTER_CLASS(FormulaViewController);

namespace {
constexpr const char* kTitleCellIdentifier = "TitleCell";
// Parts are small pages and pictures; a bound keeps a wrong file from filling memory.
constexpr std::size_t kLargestPart = 4u << 20;
// Added to the measured text height, so the label and its row are both taller than the bare text.
constexpr CGFloat kTextPadding = 20;

// The entry's text: a string, or what an indirect reference stands for. A dictionary whose
// "content" is a string stands for that string; anything else is a fault of the lists, and the text
// stays as written (its parts are then missing).
std::string entryText(const std::string& written) {
  auto replaced = HXIndirectReferences::stringByReplacingIndirectReferences(NSString::stringWithString(written));
  if (auto text = cast<NSString>(replaced)) return text->string();
  if (auto dictionary = cast<NSDictionary>(replaced)) {
    if (auto content = dictionary->objectForKey<NSString>("content")) return content->string();
  }
  reportErrorCondition();
  return written;
}

// The file's text when it is UTF-8.
std::optional<std::string> utf8TextOfFile(const std::string& path) {
  // The result is empty for an empty path, a failed read, or bytes that validation would change;
  // such a file is refused whole and becomes a missing part.
  if (path.empty()) return std::nullopt;
  auto bytes = NSAtomicFile::readBytes(path, kLargestPart);
  if (!bytes || NSStringUTF16::validUTF8(*bytes) != *bytes) return std::nullopt;
  return bytes;
}

// A part's picture; on a sharp screen its twin drawn at twice the size ("NAME@2x.png") when there is one.
Ref<UIImage> partImageAtPath(const std::string& path) {
  if (UIScreen::mainScreen()->scale() >= 2) {
    const std::string sharp = NSPathUtilities::stringByDeletingPathExtension(path) + "@2x.png";
    if (auto bytes = NSAtomicFile::readBytes(sharp, kLargestPart); bytes && CGImageDataLooksLikePNG(*bytes)) {
      if (auto image = UIImage::imageWithCGImageScale(CGImageCreateWithPNGData(*bytes), 2)) return image;
    }
  }
  return UIImage::imageWithContentsOfFile(path);
}

std::string lowercased(std::string text) {
  // The cast matters because std::tolower is undefined for negative values, which bytes above 127
  // can be when char is signed.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}
}  // namespace

Ref<FormulaViewController> FormulaViewController::initWithPartNames(const std::string& partNames) {
  if (!super::initWithNibNameBundle("", nullptr)) return nullptr;
  UIViewController_QVAdditions::qvAvoidFullScreenLayout(self<UIViewController>());
  // The reference is resolved before the text is split, so one reference can stand for a whole
  // list of parts.
  partNames_ = ReferenceEntryText::partNames(entryText(partNames));
  return self<FormulaViewController>();
}

// An index outside the list gives "", which lets computeTitle ask for part 0 of an empty entry.
std::string FormulaViewController::unescapedPartNameAtIndex(NSInteger index) const {
  if (index < 0 || index >= static_cast<NSInteger>(partNames_.size())) return "";
  return ReferenceEntryText::unescaped(partNames_[static_cast<size_t>(index)]);
}

std::string FormulaViewController::computeTitle() const {
  return NSString_QVAdditions::qvSubstringTo(unescapedPartNameAtIndex(0), ".");
}

// Only the first name decides the files; later names serve as expander texts. With the names
// "Sine?.png" and "Graph", the base is "Sine" and the type "png", so index 0 looks for "Sine 1"
// and index 1 for "Sine 2", while "Graph" never becomes a file name.
std::string FormulaViewController::filepathForPartAtIndex(NSInteger index) const {
  const auto bundle = NSBundle::mainBundle();
  const std::string missing = bundle->pathForResourceOfType(kMissingFileMessage, "png");
  // The first name as written, without "?", gives the base name and the type.
  std::string first = partNames_.empty() ? "" : partNames_.front();
  std::erase(first, '?');
  const auto dot = first.find('.');
  // Without a dot, find gives npos and substr then takes the whole name as the base.
  const std::string base = first.substr(0, dot);
  const std::string type = dot == std::string::npos ? "png" : first.substr(dot + 1);
  const std::string name = partNames_.size() > 1 ? base + " " + std::to_string(index + 1) : base;
  // Both strings come from the entry's text, so both are checked before they reach the bundle
  // lookup.
  if (!QVResourceNames::isSafeResourceName(name) || !QVResourceNames::isSafeResourceName(type)) return missing;
  const std::string path = bundle->pathForResourceOfType(name, type);
  return path.empty() ? missing : path;
}

void FormulaViewController::loadExplanationImageForPart(NSInteger k) {
  // Starts at the first part not loaded yet: with two parts loaded and k = 3, it appends parts 2
  // and 3. When k is already loaded nothing happens. Each append has to add exactly one entry to
  // both vectors, even on failure, or later parts would take the wrong index.
  for (auto i = static_cast<NSInteger>(explanationDetails_.size()); i <= k; ++i) {
    appendPartAtPath(filepathForPartAtIndex(i));
  }
}

// The file's extension picks the kind of object stored. An empty path has no extension and so ends
// in the last branch as a missing part.
void FormulaViewController::appendPartAtPath(const std::string& path) {
  const std::string type = lowercased(NSPathUtilities::pathExtension(path));
  if (type == "png") {
    auto image = partImageAtPath(path);
    if (!image) return appendMissingPart();
    explanationDetails_.push_back(image);
    explanationCellHeights_.push_back(image->size().height);
  } else if (type == "txt") {
    auto text = utf8TextOfFile(path);
    if (!text) return appendMissingPart();
    auto font = UIFont::systemFontOfSize(kTextFontSize);
    const CGFloat width = textLabelWidth();
    // Measured with the same font, width and wrapping as the label below; if one changes, the
    // other must too, or the text may not fit its row.
    const CGFloat height = NSStringDrawing::sizeWithFontConstrainedToSizeLineBreakMode(
                               *text, font, CGSizeMake(width, kTextMeasureHeight), NSLineBreakByWordWrapping)
                               .height +
                           kTextPadding;
    auto label = alloc<CopyPasteLabel>()->initWithFrame(
        CGRectMake((view()->bounds().size.width - width) * 0.5, 0, width, height));
    label->setFont(font);
    label->setNumberOfLines(0);
    label->setLineBreakMode(NSLineBreakByWordWrapping);
    label->setText(*text);
    explanationDetails_.push_back(label);
    explanationCellHeights_.push_back(height);
  } else if (type == "html") {
    auto text = utf8TextOfFile(path);
    if (!text) return appendMissingPart();
    // The height of 1 marks the page as not measured yet; webViewDidFinishLoad tests for it.
    auto web = alloc<UIWebView>()->initWithFrame(CGRectMake(0, 0, myTableView_->bounds().size.width, 1));
    web->setDelegate(self<FormulaViewController>());
    web->setDataDetectorTypes(UIDataDetectorTypeNone);
    // The row grows to the page's full height, so the table does the scrolling.
    web->scrollView()->setScrollEnabled(false);
    // The bundle folder is the base URL, so relative links to pictures or styles in the page
    // resolve among the resources.
    web->loadHTMLStringBaseURL(NSString_QVUIAdditions::qvFixedHTMLString(*text),
                               NSURL::fileURLWithPathIsDirectory(NSBundle::mainBundle()->bundlePath(), true));
    explanationDetails_.push_back(web);
    // A provisional height until recordHeightOfWebView stores the measured one.
    explanationCellHeights_.push_back(expanderCellHeight());
  } else {
    appendMissingPart();
  }
}

// Loads the picture directly instead of through appendPartAtPath, which calls this method on
// failure: an undecodable missing-file image would otherwise make the two call each other without
// end. The last resort is an empty view, so an entry is added in either case.
void FormulaViewController::appendMissingPart() {
  const std::string path = NSBundle::mainBundle()->pathForResourceOfType(kMissingFileMessage, "png");
  if (auto image = path.empty() ? nullptr : partImageAtPath(path)) {
    explanationDetails_.push_back(image);
    explanationCellHeights_.push_back(image->size().height);
    return;
  }
  explanationDetails_.push_back(alloc<UIView>()->initWithFrame(CGRectMake(0, 0, 1, kMissingImageFallbackHeight)));
  explanationCellHeights_.push_back(kMissingImageFallbackHeight);
}

CGRect FormulaViewController::tableViewFrame() {
  return UIViewController_QVAdditions::qvContentViewFrameWithStatusBarNavigationBarTabBar(self<UIViewController>(),
                                                                                          true, true, true);
}

CGFloat FormulaViewController::textLabelWidth() {
  const CGFloat width = view()->bounds().size.width;
  // A 320 point view leaves margins of 15 points on each side of the label; a 768 point view gives
  // a width of 614.4.
  return width == 320 ? 290 : width * 0.8;
}

// Used both to draw the title and expander rows and to measure them, so their heights match what
// is shown.
Ref<UIFont> FormulaViewController::lookupCellFont() { return UIFont::boldSystemFontOfSize(20); }

CGFloat FormulaViewController::lookupCellHeightWithText(const std::string& text) const {
  // Measures against the main screen's width, not the table's.
  const CGFloat width = UIApplication_QVAdditions::qvMainScreenSize(UIApplication::sharedApplication()).width;
  return LookupCell::rowHeightWithTextHintWidthFontHintFont(text, "", width, lookupCellFont(),
                                                            UIFont::systemFontOfSize(UIFont::systemFontSize()));
}

CGFloat FormulaViewController::titleCellHeight() const {
  return std::max(lookupCellHeightWithText(computeTitle()), minTitleHeight);
}

CGFloat FormulaViewController::expanderCellHeight() const {
  // Without an expander text the empty string is measured, and the minimum of 100 still holds.
  // Pages use this value as their first height too.
  return std::max(lookupCellHeightWithText(expanderText_.value_or("")), minExpanderCellHeight);
}

void FormulaViewController::loadView() {
  auto table = alloc<UITableView>()->initWithFrameStyle(tableViewFrame(), UITableViewStylePlain);
  UITableView_QVAdditions::qvZeroSeparatorInset(table);
  // An empty footer keeps the table from drawing separator lines for unused rows below the last
  // one.
  table->setTableFooterView(alloc<UIView>()->initWithFrame(CGRectZero));
  table->setTableDelegate(self<FormulaViewController>());
  table->setDataSource(self<FormulaViewController>());
  setView(table);
  myTableView_ = table;
  setTitle(computeTitle());
  // The first part is shown from the start, so the expander names the second, at index 1.
  if (partNames_.size() > 1) expanderText_ = unescapedPartNameAtIndex(1);
  // A view that is loaded again starts afresh, with nothing cached and a single part shown.
  explanationDetails_.clear();
  explanationCellHeights_.clear();
  nPartsCurrentlyDisplayed_ = 1;
  lastKnownOrientation_ = interfaceOrientation();
}

void FormulaViewController::viewDidLoad() {
  UIViewController::viewDidLoad();
  if (auto navigation = navigationController()) navigation->setNavigationBarHiddenAnimated(false, true);
}

void FormulaViewController::viewWillAppear(bool animated) {
  UIViewController::viewWillAppear(animated);
  // Catches a rotation that happened while this screen was not showing. Only a change between
  // portrait and landscape counts; turning from one landscape side to the other needs no new
  // layout.
  if (UIInterfaceOrientationIsLandscape(interfaceOrientation()) !=
      UIInterfaceOrientationIsLandscape(lastKnownOrientation_))
    reloadAll();
}

void FormulaViewController::willAnimateRotationToInterfaceOrientationDuration(UIInterfaceOrientation, double) {
  reloadAll();
}

// Labels and pages were made for the old width, so they are dropped and made again when the table
// asks for its rows. The frame is set first because new pages take their width from the table. The
// count of shown parts and the expander text stay, so opened parts remain open.
void FormulaViewController::reloadAll() {
  if (!myTableView_) return;
  myTableView_->setFrame(tableViewFrame());
  explanationDetails_.clear();
  explanationCellHeights_.clear();
  myTableView_->reloadData();
  lastKnownOrientation_ = interfaceOrientation();
}

bool FormulaViewController::isExpanderRow(NSInteger row) const {
  // Row 0 is the title and rows 1 to n are the n shown parts, so the expander is row n + 1. With
  // three names and one part shown it is row 2; once all three are shown there is none.
  return nPartsCurrentlyDisplayed_ < static_cast<NSInteger>(partNames_.size()) && row == nPartsCurrentlyDisplayed_ + 1;
}

NSInteger FormulaViewController::tableViewNumberOfRowsInSection(const Ref<UITableView>&, NSInteger) {
  // Three names with one part shown give 1 + 1 + 1 = 3 rows; with all shown, 1 + 3 + 0 = 4.
  return 1 + nPartsCurrentlyDisplayed_ +
         (nPartsCurrentlyDisplayed_ < static_cast<NSInteger>(partNames_.size()) ? 1 : 0);
}

Ref<UITableViewCell> FormulaViewController::tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                                           const Ref<NSIndexPath>& indexPath) {
  const NSInteger row = indexPath->row();
  // Title and expander rows share one reuse identifier, so text, colour, alignment and font are
  // set on each use.
  if (row == 0 || isExpanderRow(row)) {
    auto cell = cast<LookupCell>(tableView->dequeueReusableCellWithIdentifier(kTitleCellIdentifier));
    if (!cell)
      cell = alloc<LookupCell>()->initWithStyleReuseIdentifier(UITableViewCellStyleDefault, kTitleCellIdentifier);
    auto label = cell->titleLabel();
    label->setText(row == 0 ? computeTitle() : expanderText_.value_or(""));
    label->setTextColor(UIColor::colorWithRedGreenBlueAlpha(0, 0.25, 0.5, 1));
    label->setTextAlignment(NSTextAlignmentCenter);
    label->setFont(lookupCellFont());
    return cell;
  }
  // Part cells are made new each time instead of reused, so views from another part cannot pile up
  // in them.
  auto cell = alloc<ExplanationCell>();
  cell->initWithStyleReuseIdentifier(UITableViewCellStyleDefault, "");
  cell->setSelectionStyle(UITableViewCellSelectionStyleNone);
  const NSInteger part = row - 1;
  // Must come before the indexing below, as the vector may not reach this part yet.
  loadExplanationImageForPart(part);
  const auto& detail = explanationDetails_[static_cast<size_t>(part)];
  // A picture gets a new image view each time, while labels and pages are stored as views
  // themselves. Adding a stored view to the new cell takes it out of its former one.
  if (auto image = cast<UIImage>(detail)) {
    auto imageView = alloc<UIImageView>()->initWithImage(image);
    cell->setPartImageView(imageView);
    cell->contentView()->addSubview(imageView);
  } else if (auto shown = cast<UIView>(detail)) {
    cell->contentView()->addSubview(shown);
  }
  return cell;
}

CGFloat FormulaViewController::tableViewHeightForRowAtIndexPath(const Ref<UITableView>&,
                                                                const Ref<NSIndexPath>& indexPath) {
  const NSInteger row = indexPath->row();
  // The title and expander rows are handled before the part index is formed: row 0 would give
  // index -1, and the expander row would load a part that is still hidden.
  if (row == 0) return titleCellHeight();
  if (isExpanderRow(row)) return expanderCellHeight();
  loadExplanationImageForPart(row - 1);
  return explanationCellHeights_[static_cast<size_t>(row - 1)];
}

Ref<NSIndexPath> FormulaViewController::tableViewWillSelectRowAtIndexPath(const Ref<UITableView>&,
                                                                          const Ref<NSIndexPath>& indexPath) {
  // Returning null refuses the selection, so only the expander row reacts to a tap.
  return isExpanderRow(indexPath->row()) ? indexPath : nullptr;
}

void FormulaViewController::tableViewDidSelectRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const Ref<NSIndexPath>& indexPath) {
  if (!isExpanderRow(indexPath->row())) return;
  // After the increment the count is also the index of the first hidden part. With three names,
  // the first tap makes it 2 and the expander names the part at index 2; the second tap makes it
  // 3, no part is left, and the expander row goes away.
  ++nPartsCurrentlyDisplayed_;
  if (nPartsCurrentlyDisplayed_ < static_cast<NSInteger>(partNames_.size())) {
    expanderText_ = unescapedPartNameAtIndex(nPartsCurrentlyDisplayed_);
  } else {
    expanderText_.reset();
  }
  tableView->reloadData();
}

// --- Pages ---

void FormulaViewController::webViewDidFinishLoad(const Ref<UIWebView>& webView) {
  CGRect frame = webView->frame();
  // A height above 1 means the page was measured before, so a repeated finish call just records it
  // again.
  if (frame.size.height > 1) return recordHeightOfWebView(webView, frame.size.height);
  frame.size.height = 1;
  webView->setFrame(frame);
  // Measured from a height of 1, since a web view does not report a fitting height below its
  // current one.
  const CGSize fits = webView->sizeThatFits(CGSizeZero);
  if (fits.height > 1) {
    frame.size = fits;
    webView->setFrame(frame);
    return recordHeightOfWebView(webView, fits.height);
  }
  // The page may not be laid out yet, so it is measured once more after the delay. The timer
  // carries the web view, because several pages can be waiting at the same time.
  NSTimer::scheduledTimerWithTimeIntervalWeakTargetSelectorUserInfoRepeats(
      kWebViewRemeasureDelay, self<FormulaViewController>(), &FormulaViewController::sizeWebView,
      NSDictionary::dictionaryWithEntries({{"webView", webView}}), false);
}

void FormulaViewController::sizeWebView(const Ref<NSTimer>& timer) {
  auto info = timer ? cast<NSDictionary>(timer->userInfo()) : nullptr;
  auto webView = info ? info->objectForKey<UIWebView>("webView") : nullptr;
  if (!webView) return;
  CGRect frame = webView->frame();
  frame.size.height = 1;
  webView->setFrame(frame);
  frame.size = webView->sizeThatFits(CGSizeZero);
  webView->setFrame(frame);
  // Whatever the second measurement gives is recorded, even 1 point or less, so there is no
  // further retry.
  recordHeightOfWebView(webView, frame.size.height);
}

void FormulaViewController::recordHeightOfWebView(const Ref<UIWebView>& webView, CGFloat height) {
  // The page is looked up by its view, not by a remembered index. One dropped by reloadAll while
  // still loading is no longer found, and its late result is ignored.
  const auto at = std::find(explanationDetails_.begin(), explanationDetails_.end(), webView);
  if (at == explanationDetails_.end()) return;
  explanationCellHeights_[static_cast<size_t>(at - explanationDetails_.begin())] = height;
  // The table has to ask for its row heights again to pick up the new value.
  if (myTableView_) myTableView_->reloadData();
}

bool FormulaViewController::webViewShouldStartLoadWithRequestNavigationType(const Ref<UIWebView>&,
                                                                            const Ref<NSURLRequest>& request,
                                                                            UIWebViewNavigationType type) {
  // A request or URL that is null gives an empty scheme, which matches neither case below and
  // leaves the decision to the navigation type.
  const auto url = request ? request->URL() : nullptr;
  const std::string scheme = lowercased(url ? url->scheme() : "");
  // The scheme decides first, so that a tapped mail or file link does what it names.
  if (scheme == "mailto") {
    UIApplication::sharedApplication()->openURL(url->absoluteString());
    return false;
  }
  if (scheme == "pushfile") {
    const std::string name = ReferenceEntryText::unescaped(url->resourceSpecifier());
    // A refused name pushes nothing, yet the page still does not follow the link.
    if (QVResourceNames::isSafeResourceName(name)) pushDocumentScreenWithContent(NSString::stringWithString(name));
    return false;
  }
  // The page's own first load is not a tapped link, so it passes through to the final return and
  // is allowed.
  if (type == UIWebViewNavigationTypeLinkClicked) {
    pushDocumentScreenWithContent(request);
    return false;
  }
  return true;
}

// The content is a resource name as a string or a whole request, both passed under the key
// "content", so the document screen has to tell them apart.
void FormulaViewController::pushDocumentScreenWithContent(const Ref<NSObject>& content) {
  static constexpr const char* kInitialiser = "initWithDictionary:";
  Class documentClass = NSClassFromString(documentScreenClassName());
  // The class is known only by name, so its kind and its initialiser are checked before an
  // instance is made. If any check fails, the tap has no effect.
  if (!documentClass || !documentClass->isSubclassOfClassNamed("UIViewController") ||
      !documentClass->instancesRespondToSelector(kInitialiser))
    return;
  auto made = documentClass->newInstance();
  if (!made) return;
  // The object the initialiser returns is the one pushed, not the bare instance; if it returns
  // null or something other than a view controller, nothing is pushed.
  auto screen = cast<UIViewController>(
      performSelectorWithObjects(*made, kInitialiser, {NSDictionary::dictionaryWithEntries({{"content", content}})}));
  auto navigation = navigationController();
  if (screen && navigation) navigation->pushViewControllerAnimated(screen, true);
}
