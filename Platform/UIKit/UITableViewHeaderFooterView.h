#pragma once
// The view above or below a section of a table: a content view that fills it, holding a text label
// inset 15 points at each side. The table makes one for every section title it shows.

#include <string>

#include "Platform/UIKit/UIView.h"

class UILabel;

class UITableViewHeaderFooterView : public UIView {
  NS_CLASS(UITableViewHeaderFooterView, UIView)
 public:
  static constexpr CGFloat kTextInset = 15;

  Ref<UITableViewHeaderFooterView> initWithReuseIdentifier(const std::string& reuseIdentifier);

  std::string reuseIdentifier() const { return reuseIdentifier_; }
  Ref<UIView> contentView() const { return contentView_; }
  Ref<UILabel> textLabel() const { return textLabel_; }

  void layoutSubviews() override;

 protected:
  void setUp() override;

 private:
  std::string reuseIdentifier_;
  Ref<UIView> contentView_;
  Ref<UILabel> textLabel_;
};
