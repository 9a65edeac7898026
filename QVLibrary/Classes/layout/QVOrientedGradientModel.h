#pragma once
// A gradient described by colour-stop texts: "r g b a", optionally followed by "//" and the stop's
// location. Made from a dictionary like any named object ("components", "isHorizontal").

#include "Platform/CoreGraphics/CGGradient.h"
#include "Platform/Foundation/NSArray.h"
#include "QVLibrary/Classes/layout/QVNamedObject.h"

class QVOrientedGradientModel : public QVNamedObject {
  NS_CLASS(QVOrientedGradientModel, QVNamedObject)
 public:
  // The most stops a gradient takes; longer lists give none.
  static constexpr std::size_t kMostStops = 20;

  // A new gradient in the device RGB space; nil for no components or more than kMostStops. The
  // first stop is at 0 and the last at 1, others where their "//" puts them or evenly spaced;
  // missing colour numbers repeat the last one given ("1" when there is none).
  CGGradientRef newGradientRef() const;

  const Ref<NSMutableArray>& components() const { return components_; }
  void setComponents(const Ref<NSMutableArray>& components) { components_ = components; }
  bool isHorizontal() const { return isHorizontal_; }
  void setIsHorizontal(bool horizontal) { isHorizontal_ = horizontal; }

 private:
  Ref<NSMutableArray> components_ = NSMutableArray::array();
  bool isHorizontal_ = false;
};
