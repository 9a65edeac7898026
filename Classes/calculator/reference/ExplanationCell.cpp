/*
 * Gives the image view its picture's size and centres it, then lets the base lay out the row.
 */
#include "Classes/calculator/reference/ExplanationCell.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIImage.h"

NS_REGISTER_CLASS(ExplanationCell);

void ExplanationCell::layoutSubviews() {
  if (partImageView_) {
    const CGSize size = partImageView_->image() ? partImageView_->image()->size() : CGSizeZero;
    CGRect frame = partImageView_->frame();
    frame.size = size;
    // A 200 point picture in a 320 point row starts at 60.
    frame.origin.x = (bounds().size.width - size.width) * 0.5;
    partImageView_->setFrame(frame);
  }
  QVTableViewCell::layoutSubviews();
}
