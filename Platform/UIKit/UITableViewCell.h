#pragma once
// One row of a table: a content view holding a text label, a detail label and an image view laid
// out by the cell's style, an accessory at the right (drawn: chevron, checkmark, info button), a
// thin separator along the bottom and a grey background while selected.

#include <string>

#include "Platform/UIKit/UIView.h"

class UILabel;
class UIImageView;
class UIColor;

enum UITableViewCellStyle : long {
  UITableViewCellStyleDefault = 0,
  UITableViewCellStyleValue1 = 1,
  UITableViewCellStyleValue2 = 2,
  UITableViewCellStyleSubtitle = 3,
};

enum UITableViewCellAccessoryType : long {
  UITableViewCellAccessoryNone = 0,
  UITableViewCellAccessoryDisclosureIndicator = 1,
  UITableViewCellAccessoryDetailDisclosureButton = 2,
  UITableViewCellAccessoryCheckmark = 3,
  UITableViewCellAccessoryDetailButton = 4,
};

enum UITableViewCellSelectionStyle : long {
  UITableViewCellSelectionStyleNone = 0,
  UITableViewCellSelectionStyleBlue = 1,
  UITableViewCellSelectionStyleGray = 2,
  UITableViewCellSelectionStyleDefault = 3,
};

enum UITableViewCellSeparatorStyle : long {
  UITableViewCellSeparatorStyleNone = 0,
  UITableViewCellSeparatorStyleSingleLine = 1,
};

class UITableViewCell : public UIView {
  NS_CLASS(UITableViewCell, UIView)
 public:
  // The colour of separators and of a selected row's background.
  static Ref<UIColor> defaultSeparatorColor();
  static Ref<UIColor> selectedBackgroundColor();

  Ref<UITableViewCell> init() { return initWithStyleReuseIdentifier(UITableViewCellStyleDefault, ""); }
  Ref<UITableViewCell> initWithFrame(CGRect frame);
  Ref<UITableViewCell> initWithStyleReuseIdentifier(UITableViewCellStyle style, const std::string& reuseIdentifier);

  UITableViewCellStyle style() const { return style_; }
  std::string reuseIdentifier() const { return reuseIdentifier_; }
  Ref<UIView> contentView() const { return contentView_; }
  Ref<UILabel> textLabel() const { return textLabel_; }
  // None in the default style.
  Ref<UILabel> detailTextLabel() const { return detailTextLabel_; }
  Ref<UIImageView> imageView() const { return imageView_; }

  UITableViewCellAccessoryType accessoryType() const { return accessoryType_; }
  void setAccessoryType(UITableViewCellAccessoryType type);
  Ref<UIView> accessoryView() const { return accessoryView_; }
  void setAccessoryView(const Ref<UIView>& view);
  UITableViewCellSelectionStyle selectionStyle() const { return selectionStyle_; }
  void setSelectionStyle(UITableViewCellSelectionStyle style) { selectionStyle_ = style; }
  Ref<UIView> backgroundView() const { return backgroundView_; }
  void setBackgroundView(const Ref<UIView>& view);
  Ref<UIView> selectedBackgroundView() const { return selectedBackgroundView_; }
  void setSelectedBackgroundView(const Ref<UIView>& view);

  bool isSelected() const { return selected_; }
  virtual void setSelected(bool selected) { setSelectedAnimated(selected, false); }
  virtual void setSelectedAnimated(bool selected, bool animated);
  bool isHighlighted() const { return highlighted_; }
  virtual void setHighlighted(bool highlighted) { setHighlightedAnimated(highlighted, false); }
  virtual void setHighlightedAnimated(bool highlighted, bool animated);

  UIEdgeInsets separatorInset() const { return separatorInset_; }
  void setSeparatorInset(UIEdgeInsets inset);
  // Set by the table: how the separator is drawn.
  void setSeparatorAppearance(UITableViewCellSeparatorStyle style, const Ref<UIColor>& color);
  Ref<UIView> separatorView() const { return separatorView_; }
  NSInteger indentationLevel() const { return indentationLevel_; }
  void setIndentationLevel(NSInteger level);
  CGFloat indentationWidth() const { return indentationWidth_; }
  void setIndentationWidth(CGFloat width) { indentationWidth_ = width; }

  // Called by the table before a cell is handed out again.
  virtual void prepareForReuse();
  void layoutSubviews() override;
  // The accessory's frame in the cell's coordinates (empty without one).
  CGRect accessoryFrame() const;
  bool hasDetailButton() const;

 protected:
  void setUp() override;

 private:
  void updateAccessory();
  void updateSelectionAppearance();
  UITableViewCellStyle style_ = UITableViewCellStyleDefault;
  std::string reuseIdentifier_;
  Ref<UIView> contentView_;
  Ref<UILabel> textLabel_;
  Ref<UILabel> detailTextLabel_;
  Ref<UIImageView> imageView_;
  UITableViewCellAccessoryType accessoryType_ = UITableViewCellAccessoryNone;
  Ref<UIView> accessoryView_;
  Ref<UIView> builtInAccessory_;
  UITableViewCellSelectionStyle selectionStyle_ = UITableViewCellSelectionStyleDefault;
  Ref<UIView> backgroundView_;
  Ref<UIView> selectedBackgroundView_;
  Ref<UIView> defaultSelectedBackground_;
  Ref<UIView> separatorView_;
  UIEdgeInsets separatorInset_{0, 15, 0, 0};
  UITableViewCellSeparatorStyle separatorStyle_ = UITableViewCellSeparatorStyleSingleLine;
  bool selected_ = false;
  bool highlighted_ = false;
  NSInteger indentationLevel_ = 0;
  CGFloat indentationWidth_ = 10;
};
