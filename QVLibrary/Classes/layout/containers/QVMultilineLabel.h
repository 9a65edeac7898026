#pragma once
// A label on several lines whose font shrinks, a point at a time from its unadjusted size down to
// its minimum (10), until the text fits its height. The fitted size is kept until the text, the
// frame, the bounds, the line breaking, the line limit or the unadjusted size changes.

#include "Platform/UIKit/UILabel.h"
#include "QVLibrary/Classes/layout/containers/QVContainerViewProtocol.h"

class QVMultilineLabel : public UILabel, public QVContainerViewProtocol {
  NS_CLASS(QVMultilineLabel, UILabel)
 public:
  // The common container setup from the dictionary, then the system font at the system size as
  // the unadjusted font, word wrapping, no line limit and a clear background.
  Ref<QVMultilineLabel> initWithParentDictionary(const Ref<NSObject>& parent, const Ref<NSDictionary>& dictionary);
  Ref<QVMultilineLabel> initWithParent(const Ref<NSObject>& parent) {
    return initWithParentDictionary(parent, nullptr);
  }
  void setupWithParentDictionary(const Ref<NSObject>& parent, const Ref<NSDictionary>& dictionary) override;

  // Each does nothing when the value is the current one, and otherwise asks for a new fit.
  void setText(const std::string& text) override;
  void setFrame(CGRect frame) override;
  void setBounds(CGRect bounds) override;
  void setLineBreakMode(NSLineBreakMode mode) override;
  void setNumberOfLines(NSInteger lines) override;
  void setUnadjustedFontSize(float size);

  float unadjustedFontSize() const { return unadjustedFontSize_; }
  const Ref<UIFont>& unadjustedFont() const { return unadjustedFont_; }
  void setUnadjustedFont(const Ref<UIFont>& font);
  // The fitted size, fitted first when something changed.
  float fontSize() const;
  // The unadjusted font at the fitted size: what the label measures and draws with.
  Ref<UIFont> font() const override;
  // The largest size, from the unadjusted one down by whole points, at which the text fits the
  // label's height, and never below the minimum.
  float recomputeFontSize() const;
  bool fontSizeNeedsRecompute() const { return fontSizeNeedsRecompute_; }

 private:
  float unadjustedFontSize_ = 0;
  mutable float fontSize_ = 0;
  mutable bool fontSizeNeedsRecompute_ = true;
  Ref<UIFont> unadjustedFont_;
};
