/*
 * Draws wrapped text rows, computes their height and carries out what a tap on them does. A plain
 * row resolves its text from a getter or a resource when tapped and pushes a page of it; the
 * action rows reuse the same drawing but override the tap to perform a selector or push a screen
 * made by class name. Height and layout rest on one measuring function, so they agree as long as
 * both get the same width. Adding a right label hands the placing of both labels to the base
 * layout.
 */
#include "QVLibrary/Classes/views/settings/QVTextSettingsCell.h"

#include <algorithm>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSStringUTF16.h"
#include "Platform/UIKit/NSStringDrawing.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UINavigationController.h"
#include "QVLibrary/Classes/foundation/NSString_QVAdditions.h"
#include "QVLibrary/Classes/foundation/QVLog.h"
#include "QVLibrary/Classes/foundation/QVResourceFinder.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"
#include "QVLibrary/Classes/views/settings/QVTextTableViewController.h"

NS_REGISTER_CLASS(QVTextSettingsCell);
NS_REGISTER_CLASS(QVTextSettingsCellWithSelector);
NS_REGISTER_CLASS(QVTextSettingsCellWithSubcontroller);
NS_REGISTER_CLASS(QVSubtableSettingsCell);

namespace {
constexpr CGFloat kWideRow = 650;
constexpr CGFloat kNarrowMargin = 10;
constexpr CGFloat kWideMargin = 50;
// This also caps the row height, at 2000 + 16 = 2016 points.
constexpr CGFloat kTallestText = 2000;
// Room above and below the text, together.
constexpr CGFloat kVerticalPadding = 16;
// Where the text sits before the row has a height.
constexpr CGFloat kTopBeforeLayout = 15;
constexpr CGFloat kFontSize = 17;
constexpr CGFloat kLongTextFontSizeOnTablet = 24;
constexpr CGFloat kRightFontSize = 16;

CGFloat marginForWidth(CGFloat width) { return width > kWideRow ? kWideMargin : kNarrowMargin; }

// Pushes a new screen of the registered class onto the controller's navigation controller.
void pushNewViewControllerOfClassNamed(const Ref<UIViewController>& controller, const std::string& className) {
  auto navigation = controller ? controller->navigationController() : nullptr;
  Class screenClass = className.empty() ? nullptr : NSClassFromString(className);
  // The checks come before anything is made, so a tap that cannot push creates no screen.
  if (!navigation || !screenClass) return;
  // Each tap makes a new instance. A registered class that is not a view controller fails the
  // cast, and an initialiser that returns nothing also ends without a push.
  auto made = cast<UIViewController>(screenClass->newInstance());
  auto screen = made ? made->initByName() : nullptr;
  if (screen) navigation->pushViewControllerAnimated(screen, true);
}
}  // namespace

// MARK: QVTextSettingsCell

Ref<QVTextSettingsCell> QVTextSettingsCell::initWithTextFile(const std::string& text, const std::string& file) {
  if (!super::initWithStyleReuseIdentifier(UITableViewCellStyleDefault, "")) return nullptr;
  label_ = alloc<UILabel>()->initWithFrame(CGRectZero);
  // Zero means no limit on the number of lines.
  label_->setNumberOfLines(0);
  label_->setLineBreakMode(NSLineBreakByWordWrapping);
  label_->setBackgroundColor(UIColor::clearColor());
  // The length counts UTF-16 units, so an emoji counts at least two. Exactly 300 units keep the
  // 17-point font; 301 on a tablet take 24 points.
  const bool large = UIDevice_QVAdditions::qvIsPad() && NSStringUTF16::length(text) > kLongText;
  label_->setFont(UIFont::systemFontOfSize(large ? kLongTextFontSizeOnTablet : kFontSize));
  label_->setText(text);
  addSubview(label_);
  file_ = file;
  if (!file_.empty()) setAccessoryType(UITableViewCellAccessoryDisclosureIndicator);
  return self<QVTextSettingsCell>();
}

Ref<QVTextSettingsCell> QVTextSettingsCell::initWithTextSubviewTextGetter(const std::string& text,
                                                                          std::shared_ptr<QVGetTextProtocol> getter) {
  // No file name is passed on, so this row gets no disclosure indicator here, although a tap can
  // still open the getter's text.
  if (!initWithText(text)) return nullptr;
  getter_ = std::move(getter);
  return self<QVTextSettingsCell>();
}

void QVTextSettingsCell::setRightText(const std::string& text) {
  rightText_ = text;
  if (rightLabel_) return;
  // From here on the row is laid out differently: subviewArrayForLayout() names both labels, and
  // layoutSubviews() no longer centres the text itself.
  rightLabel_ = alloc<UILabel>()->initWithFrame(CGRectZero);
  rightLabel_->setFont(UIFont::systemFontOfSize(kRightFontSize));
  rightLabel_->setBackgroundColor(UIColor::clearColor());
  rightLabel_->setText(text);
  addSubview(rightLabel_);
  setMaxLengthsString("200 600|200 500");
}

CGSize QVTextSettingsCell::textSizeForWidth(CGFloat width) const {
  // A row narrower than its two margins would give a negative width, for example 15 − 20 = −5,
  // which is raised to 0.
  const CGFloat inner = std::max(0.0, width - 2 * marginForWidth(width));
  // Measuring uses the label's own text and font, so the font must be set before a height is asked
  // for.
  return NSStringDrawing::sizeWithFontConstrainedToSizeLineBreakMode(
      label_->text(), label_->font(), CGSizeMake(inner, kTallestText), NSLineBreakByWordWrapping);
}

CGFloat QVTextSettingsCell::desiredHeightForWidth(CGFloat width) const {
  // A text 20 points high needs 36 and gets the minimum of 50; one 60 points high gets 76.
  return std::max(kMinimumHeight, textSizeForWidth(width).height + kVerticalPadding);
}

std::optional<std::string> QVTextSettingsCell::getSubviewText() {
  // A getter settles the matter: when it gives no text, the file is not tried.
  if (getter_) return getter_->getText();
  if (file_.empty()) return std::nullopt;
  std::string path = QVResourceFinder::pathForResourceOfType(file_, "txt");
  if (path.empty()) {
    if (auto dot = file_.find('.'); dot != std::string::npos) {
      // The cut is at the first dot, so "a.b.txt" becomes "a", and the second lookup asks for "a"
      // with type "txt". The shortened name stays even if that lookup fails too.
      file_ = file_.substr(0, dot);
      path = QVResourceFinder::pathForResourceOfType(file_, "txt");
    }
  }
  NSString_QVAdditions::qvPrintLine("path is " + (path.empty() ? std::string("(null)") : path));
  if (path.empty()) return std::nullopt;
  return NSString_QVAdditions::qvStringWithContentsOfFile(path);
}

void QVTextSettingsCell::cellSelectedWithController(const Ref<UIViewController>& controller) {
  auto navigation = controller ? controller->navigationController() : nullptr;
  // Checked before the text is fetched, so without a navigation controller the getter is not asked
  // and no file is read.
  if (!navigation) return;
  auto text = getSubviewText();
  // Only a missing text stops the tap; an empty one still opens an empty page.
  if (!text) return;
  auto page = alloc<QVTextTableViewController>()->init();
  page->setText(*text);
  if (!subviewTitle_.empty()) page->setTitle(subviewTitle_);
  navigation->pushViewControllerAnimated(page, true);
}

std::vector<Ref<UIView>> QVTextSettingsCell::subviewArrayForLayout() {
  // With no right label the list is empty, because layoutSubviews() places the text label on its
  // own.
  if (!rightLabel_) return {};
  return {rightLabel_, label_};
}

void QVTextSettingsCell::layoutSubviews() {
  QVGenericSettingsCell::layoutSubviews();
  if (rightLabel_) {
    CGRect r = rightLabel_->frame();
    // The one-point shift is added to the current frame, so it relies on the base layout having
    // set that frame anew in this pass; otherwise the label would sink a point each time.
    rightLabel_->setFrame(CGRectOffset(r, 0, 1));
    return;
  }
  const CGFloat w = bounds().size.width, h = bounds().size.height;
  const CGSize text = textSizeForWidth(w);
  // In a row 76 high, a text of 60 starts at 8. A text taller than its row gets a negative top and
  // sticks out equally above and below. At height 0 that would put half the text above the row,
  // hence the fixed start.
  const CGFloat top = h == 0 ? kTopBeforeLayout : (h - text.height) / 2;
  label_->setFrame(CGRectMake(marginForWidth(w), top, text.width, text.height));
}

// MARK: action rows

Ref<QVTextSettingsCellWithSelector> QVTextSettingsCellWithSelector::initWithTextSelector(
    const std::string& text, const std::optional<SEL>& selector) {
  // The qualification matters: this class's own initWithText() calls this initialiser, so an
  // unqualified call would recurse without end.
  if (!super::initWithText(text)) return nullptr;
  selector_ = selector;
  // The base sets the indicator only for a file name, and none was passed, so it is set here.
  setAccessoryType(UITableViewCellAccessoryDisclosureIndicator);
  return self<QVTextSettingsCellWithSelector>();
}

void QVTextSettingsCellWithSelector::cellSelectedWithController(const Ref<UIViewController>& controller) {
  // A controller that does not respond to the selector is left alone, and the tap has no effect.
  if (selector_ && respondsToSelector(controller, *selector_)) performSelector(controller, *selector_);
}

Ref<QVTextSettingsCellWithSubcontroller> QVTextSettingsCellWithSubcontroller::initWithTextSubcontrollerClass(
    const std::string& text, const std::string& className) {
  if (!super::initWithText(text)) return nullptr;
  // The name is only stored here and is looked up at the tap, so an unregistered name does not
  // make the initialiser fail.
  className_ = className;
  setAccessoryType(UITableViewCellAccessoryDisclosureIndicator);
  return self<QVTextSettingsCellWithSubcontroller>();
}

void QVTextSettingsCellWithSubcontroller::cellSelectedWithController(const Ref<UIViewController>& controller) {
  pushNewViewControllerOfClassNamed(controller, className_);
}

Ref<QVSubtableSettingsCell> QVSubtableSettingsCell::initWithTextSubcontrollerClassName(const std::string& text,
                                                                                       const std::string& className) {
  if (!super::initWithText(text)) return nullptr;
  className_ = className;
  setAccessoryType(UITableViewCellAccessoryDisclosureIndicator);
  return self<QVSubtableSettingsCell>();
}

// Taps act just as in QVTextSettingsCellWithSubcontroller, through the same helper, but the two
// classes are siblings: a cast to one does not match the other.
void QVSubtableSettingsCell::cellSelectedWithController(const Ref<UIViewController>& controller) {
  pushNewViewControllerOfClassNamed(controller, className_);
}
