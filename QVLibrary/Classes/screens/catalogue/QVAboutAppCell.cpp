/*
 * Builds a table row that sets an application's icon beside its wrapped name. The initializer
 * stores the expected height first, and the icon's side follows from it, so the image can be
 * chosen before the row has its real frame. Layout then works out both frames from the row's
 * current height and the screen's current width.
 */
#include "QVLibrary/Classes/screens/catalogue/QVAboutAppCell.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIScreen.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"

NS_REGISTER_CLASS(QVAboutAppCell);

namespace {
constexpr CGFloat kIconLeft = 20;
constexpr CGFloat kIconToName = 20;
}  // namespace

Ref<QVAboutAppCell> QVAboutAppCell::initWithAppHeight(const Ref<QVApp>& app, CGFloat height) {
  if (!super::initWithReuseIdentifier("")) return nullptr;
  // Must come before the icon is loaded, because iconImageViewHeight reads it: 73 gives a 57-point
  // icon, 110 a 72-point one.
  expectedHeight_ = height;
  app_ = app;
  appNameLabel_ = alloc<UILabel>()->initWithFrame(CGRectZero);
  appNameLabel_->setText(app ? app->name() : std::string());
  appNameLabel_->setNumberOfLines(0);
  appNameLabel_->setLineBreakMode(NSLineBreakByWordWrapping);
  contentView()->addSubview(appNameLabel_);
  iconImageView_ = alloc<UIImageView>()->initWithFrame(CGRectZero);
  if (app) iconImageView_->setImage(app->smallIconWithSize(static_cast<int>(iconImageViewHeight())));
  contentView()->addSubview(iconImageView_);
  setAccessoryType(UITableViewCellAccessoryDisclosureIndicator);
  return self<QVAboutAppCell>();
}

CGRect QVAboutAppCell::iconImageViewFrame() const {
  const CGFloat side = iconImageViewHeight();
  // The cast drops half points: a row 74 high with a 57-point icon gives 8.5, so the icon starts
  // at 8.
  const CGFloat top = static_cast<int>((frame().size.height - side) / 2);
  return CGRectMake(kIconLeft, top, side, side);
}

CGRect QVAboutAppCell::appNameLabelFrame() const {
  const CGRect icon = iconImageViewFrame();
  const CGFloat x = icon.origin.x + icon.size.width + kIconToName;
  const CGFloat screenWidth = UIScreen_QVAdditions::qvSizeWithCurrentInterfaceOrientation(UIScreen::mainScreen()).width;
  return CGRectMake(x, icon.origin.y, screenWidth - x, icon.size.height);
}

void QVAboutAppCell::layoutSubviews() {
  appNameLabel_->setFrame(appNameLabelFrame());
  iconImageView_->setFrame(iconImageViewFrame());
  super::layoutSubviews();
}
