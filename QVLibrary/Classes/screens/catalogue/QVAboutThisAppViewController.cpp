/*
 * Shows a single wrapped label describing the running application and its device. Each appearance
 * replaces the label: addAboutLabel drops the old one, fills a new one from aboutLabelText and
 * then asks aboutLabelFrame for its place. That order matters, because the frame is measured from
 * the font and text the label already has.
 */
#include "QVLibrary/Classes/screens/catalogue/QVAboutThisAppViewController.h"

#include <limits>

#include "Platform/Foundation/NSBundle.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSStringFormat.h"
#include "Platform/UIKit/NSStringDrawing.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UIScreen.h"
#include "QVLibrary/Classes/screens/catalogue/QVApp.h"

NS_REGISTER_CLASS(QVAboutThisAppViewController);

namespace {
constexpr CGFloat kFontSize = 18;
}

Ref<QVAboutThisAppViewController> QVAboutThisAppViewController::initWithNibNameBundle(const std::string& nibName,
                                                                                      const Ref<NSObject>& bundle) {
  if (!super::initWithNibNameBundle(nibName, bundle)) return nullptr;
  setTitle("About");
  return self<QVAboutThisAppViewController>();
}

std::string QVAboutThisAppViewController::aboutLabelText() const {
  // Either lookup may find nothing; the name or version is then an empty string and the sentence
  // is still made.
  auto app = QVApp::thisApp();
  auto version = NSBundle::mainBundle()->objectForInfoDictionaryKey("CFBundleVersion");
  auto device = UIDevice::currentDevice();
  return NSStringWithFormat(
      "You are using the %@, version %@, on an %@ running iOS %@.  Some updates may skip version numbers as it is "
      "kept in sync with other apps.",
      app ? app->name() : std::string(), version ? version->description() : std::string(), device->model(),
      device->systemVersion());
}

CGRect QVAboutThisAppViewController::aboutLabelFrame() {
  const CGFloat width = view()->frame().size.width;
  // Before the label exists the method still answers, using the 18-point system font and no text:
  // the height is then 1.8 * 18 = 32.4.
  const auto font = aboutLabel_ ? aboutLabel_->font() : UIFont::systemFontOfSize(kFontSize);
  const std::string text = aboutLabel_ ? aboutLabel_->text() : std::string();
  CGFloat height = 1.8 * font->pointSize();
  if (!text.empty())
    height += NSStringDrawing::sizeWithFontConstrainedToSizeLineBreakMode(
                  text, font, CGSizeMake(width, std::numeric_limits<CGFloat>::max()), NSLineBreakByWordWrapping)
                  .height;
  // In a view 320 wide the label starts at x 32 and is 256 wide, which leaves 32 on the right as
  // well.
  return CGRectMake(0.1 * width, 90, 0.8 * width, height);
}

void QVAboutThisAppViewController::addAboutLabel() {
  // The page may appear many times; without this, each appearance would put another label over the
  // last.
  if (aboutLabel_) aboutLabel_->removeFromSuperview();
  aboutLabel_ = alloc<UILabel>()->initWithFrame(CGRectZero);
  aboutLabel_->setFont(UIFont::systemFontOfSize(kFontSize));
  aboutLabel_->setText(aboutLabelText());
  aboutLabel_->setNumberOfLines(0);
  aboutLabel_->setBackgroundColor(UIColor::clearColor());
  view()->addSubview(aboutLabel_);
  // Comes last because the frame depends on the font and text set above.
  aboutLabel_->setFrame(aboutLabelFrame());
}

void QVAboutThisAppViewController::viewWillAppear(bool animated) {
  view()->setBackgroundColor(UIColor::whiteColor());
  addAboutLabel();
  super::viewWillAppear(animated);
}
