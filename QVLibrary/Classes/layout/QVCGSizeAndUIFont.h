#pragma once
// A size with the font it was measured in.

#include <string>

#include "Platform/CoreGraphics/CGGeometry.h"
#include "Platform/Foundation/NSObject.h"

class UIFont;

class QVCGSizeAndUIFont : public NSObject {
  NS_CLASS(QVCGSizeAndUIFont, NSObject)
 public:
  Ref<QVCGSizeAndUIFont> initWithSizeFont(CGSize size, const Ref<UIFont>& font);
  CGSize size() const { return size_; }
  void setSize(CGSize size) { size_ = size; }
  const Ref<UIFont>& font() const { return font_; }
  void setFont(const Ref<UIFont>& font) { font_ = font; }
  // "fontSize: %d size: %d %d", each cut to an integer.
  std::string description() const override;

 private:
  CGSize size_;
  Ref<UIFont> font_;
};
