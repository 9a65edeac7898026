#pragma once
// A view that shows an image (or its highlighted image), placed by the content mode.

#include "Platform/UIKit/UIView.h"

class UIImage;

class UIImageView : public UIView {
  NS_CLASS(UIImageView, UIView)
 public:
  Ref<UIImageView> initWithFrame(CGRect frame);
  // Sized to the image.
  Ref<UIImageView> initWithImage(const Ref<UIImage>& image);

  Ref<UIImage> image() const { return image_; }
  void setImage(const Ref<UIImage>& image);
  Ref<UIImage> highlightedImage() const { return highlightedImage_; }
  void setHighlightedImage(const Ref<UIImage>& image);
  bool isHighlighted() const { return highlighted_; }
  void setHighlighted(bool highlighted);

  CGSize sizeThatFits(CGSize size) const override;
  void drawRect(CGRect rect) override;
  // An "image" with its resource name, while it shows one.
  std::vector<UIViewScriptText> scriptTexts() const override;
  // Where the image lands in bounds under the content mode.
  CGRect imageRect() const;

 protected:
  void setUp() override;

 private:
  Ref<UIImage> image_;
  Ref<UIImage> highlightedImage_;
  bool highlighted_ = false;
};
