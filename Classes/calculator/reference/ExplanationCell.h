#pragma once
// The row of the reference entry screen that shows one part: an image centred across the row, or
// the text label or web page of a text or HTML part in its content view.

#include "Platform/UIKit/UIImageView.h"
#include "QVLibrary/Classes/foundation/QVTableViewCell.h"

class ExplanationCell : public QVTableViewCell {
  NS_CLASS(ExplanationCell, QVTableViewCell)
 public:
  // The image view of an image part (the cell's own image view of the base stays unused, so that
  // the base's layout does not move this one).
  Ref<UIImageView> partImageView() const { return partImageView_; }
  void setPartImageView(const Ref<UIImageView>& imageView) { partImageView_ = imageView; }

  // The image view takes its image's size, centred across the cell at the height it has.
  void layoutSubviews() override;

 private:
  Ref<UIImageView> partImageView_;
};
