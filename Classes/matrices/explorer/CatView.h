#pragma once
// The transformation explorer's picture: a square image of a cat on a grid with axes, transformed
// about the picture's centre by the explorer's 2 × 2 matrix. While the matrix is singular a message
// says so, and a brown segment shows the line the whole picture collapses onto.

#include "Classes/graphing/QVGraphInfo.h"
#include "Classes/graphing/QVValueGeometry.h"
#include "Platform/UIKit/UIView.h"

class NSNotification;
class QVMultilineLabel;
class UIImageView;

// Posted, with the poster as object, by the explorer's entries after each change and by its driver
// on every reload; every picture updates.
inline constexpr const char* CatViewShouldUpdateNotification = "CatViewShouldUpdateNotification";

// a·d − b·c in single precision.
float crossProduct2D(float a, float b, float c, float d);
// For a transform whose linear part is singular (|det| ≤ 1e-6), the diagonal of the rectangle, in
// untransformed coordinates, whose image is the longer: the whole image lies on that diagonal's
// image. The undefined line for any other transform.
QVCGLine singularImageLine(CGAffineTransform transform, CGRect rect);

class CatView : public UIView {
  NS_CLASS(CatView, UIView)
 public:
  static constexpr const char* kSingularText =
      "The transformation is now singular (zero determinant).  We draw a line segment to show where everything goes.";
  // The untransformed image spans −10 to 10 on both axes of the picture.
  static constexpr double kBaseImageViewCoord = 10.0;

  // Applies the explorer's matrix to the image and shows or hides the message. Every picture hears
  // CatViewShouldUpdateNotification for as long as it lives (the centre holds it weakly).
  void update();
  void updateSingular(bool singular);
  void layoutSubviews() override;
  void drawRect(CGRect rect) override;

  // The model's matrix as a transform of the screen.
  static CGAffineTransform catTransform();
  CGPoint catCenter() const;
  // The untransformed image: 200 points a side on a tablet, 100 on a phone.
  static CGSize baseImageViewSize();
  CGRect singularMatrixLabelFrame() const;
  // The picture's window: the base image's square spans −10 to 10.
  QVGraphInfo graphInfo() const;

  Ref<UIImageView> catImageView() const { return catImageView_; }
  Ref<QVMultilineLabel> singularLabel() const { return singularLabel_; }

 protected:
  void setUp() override;

 private:
  void catViewShouldUpdate(const Ref<NSNotification>& notification);

  Ref<UIImageView> catImageView_;
  Ref<QVMultilineLabel> singularLabel_;
};
