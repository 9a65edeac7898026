#pragma once
// A row of the related-applications list: the application's icon and its name, with a disclosure
// indicator. The icon is 57 points for a row made below 85 points, else 72.

#include "Platform/UIKit/UIImageView.h"
#include "Platform/UIKit/UILabel.h"
#include "QVLibrary/Classes/foundation/QVTableViewCell.h"
#include "QVLibrary/Classes/screens/catalogue/QVApp.h"

class QVAboutAppCell : public QVTableViewCell {
  NS_CLASS(QVAboutAppCell, QVTableViewCell)
 public:
  Ref<QVAboutAppCell> initWithAppHeight(const Ref<QVApp>& app, CGFloat height);

  const Ref<QVApp>& app() const { return app_; }
  CGFloat expectedHeight() const { return expectedHeight_; }
  const Ref<UIImageView>& iconImageView() const { return iconImageView_; }
  const Ref<UILabel>& appNameLabel() const { return appNameLabel_; }

  CGFloat iconImageViewHeight() const { return expectedHeight_ < 85 ? 57 : 72; }
  CGRect iconImageViewFrame() const;
  CGRect appNameLabelFrame() const;
  // For callers that ask; the row's own layout does not use them.
  CGFloat leftMargin() const { return frame().size.width > 650 ? 30 : 20; }
  CGFloat innerMargin() const { return leftMargin(); }

  void layoutSubviews() override;

 private:
  Ref<QVApp> app_;
  CGFloat expectedHeight_ = 0;
  Ref<UIImageView> iconImageView_;
  Ref<UILabel> appNameLabel_;
};
