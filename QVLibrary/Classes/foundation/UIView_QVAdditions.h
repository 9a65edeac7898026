#pragma once
// Views of the library are laid out by hand: frame accessors, placing a subview beside its
// neighbours, and the row layout that places subviews from the left and the right edges by
// layout strings (one number per subview, narrow and wide halves).

#include <optional>
#include <string>
#include <vector>

#include "Platform/UIKit/UIView.h"

namespace UIView_QVAdditions {

CGFloat width(const Ref<UIView>& v);
CGFloat height(const Ref<UIView>& v);
CGSize size(const Ref<UIView>& v);
CGFloat minX(const Ref<UIView>& v);
CGFloat maxX(const Ref<UIView>& v);
CGFloat minY(const Ref<UIView>& v);
CGFloat maxY(const Ref<UIView>& v);
CGPoint qvBoundsTopLeft(const Ref<UIView>& v);
CGPoint qvBoundsTopRight(const Ref<UIView>& v);
CGPoint qvBoundsBottomLeft(const Ref<UIView>& v);
CGPoint qvBoundsBottomRight(const Ref<UIView>& v);

// Sets the frame only when it differs (all four numbers compared exactly), so that views whose
// frame setter lays out again are not disturbed.
void gentlySetFrame(const Ref<UIView>& v, CGRect frame);
void setWidth(const Ref<UIView>& v, CGFloat w);
void setHeight(const Ref<UIView>& v, CGFloat h);
void setSize(const Ref<UIView>& v, CGSize s);
void slideToMaxX(const Ref<UIView>& v, CGFloat x);
void slideToMaxY(const Ref<UIView>& v, CGFloat y);
void centerYInSuperview(const Ref<UIView>& v);

// The view or its nearest superview that is a T.
template <class T>
Ref<T> ancestorOfClass(const Ref<UIView>& v) {
  for (auto view = v; view; view = view->superview()) {
    if (auto found = cast<T>(view)) return found;
  }
  return nullptr;
}

// The first sibling below the view (then the superview) that takes the point, given in the view's
// coordinates; none without a superview.
Ref<UIView> qvViewBehindAtPoint(const Ref<UIView>& v, CGPoint point);
CGPoint qvTransformedOrigin(const Ref<UIView>& v);
CGPoint qvTransformedSizeAsPoint(const Ref<UIView>& v);
CGRect qvTransformedFrame(const Ref<UIView>& v);
void qvSafeLayoutIfNeeded(const Ref<UIView>& v);
void qvZeroLayoutMargins(const Ref<UIView>& v);
void qvSetMinimumFontSize(const Ref<UIView>& v, CGFloat size);

// Placing one subview of the container beside its neighbours. A missing neighbour is an edge: 0 on
// the left, the container's width on the right.
void layoutSubviewLeftNeighborLeftMarginLengthCenterlineY(const Ref<UIView>& container, const Ref<UIView>& subview,
                                                          const Ref<UIView>& leftNeighbor, CGFloat leftMargin,
                                                          CGFloat length, CGFloat centerlineY);
void layoutSubviewRightNeighborRightMarginLengthCenterlineY(const Ref<UIView>& container, const Ref<UIView>& subview,
                                                            const Ref<UIView>& rightNeighbor, CGFloat rightMargin,
                                                            CGFloat length, CGFloat centerlineY);
void layoutSubviewLeftNeighborRightNeighborLeftMarginRightMargin(const Ref<UIView>& container,
                                                                 const Ref<UIView>& subview,
                                                                 const Ref<UIView>& leftNeighbor,
                                                                 const Ref<UIView>& rightNeighbor, CGFloat leftMargin,
                                                                 CGFloat rightMargin);
// The centre line is taken and left unused: the vertical position stays.
void layoutSubviewLeftNeighborRightNeighborLeftMarginRightMarginCenterlineY(
    const Ref<UIView>& container, const Ref<UIView>& subview, const Ref<UIView>& leftNeighbor,
    const Ref<UIView>& rightNeighbor, CGFloat leftMargin, CGFloat rightMargin, CGFloat centerlineY);
void layoutSubviewLeftNeighborRightNeighborMarginCenterlineY(const Ref<UIView>& container, const Ref<UIView>& subview,
                                                             const Ref<UIView>& leftNeighbor,
                                                             const Ref<UIView>& rightNeighbor, CGFloat margin,
                                                             CGFloat centerlineY);
void layoutSelfWithLeftNeighborRightNeighborLeftMarginRightMargin(const Ref<UIView>& v, const Ref<UIView>& leftNeighbor,
                                                                  const Ref<UIView>& rightNeighbor, CGFloat leftMargin,
                                                                  CGFloat rightMargin);
void layoutSelfWithLeftNeighborRightNeighborMargin(const Ref<UIView>& v, const Ref<UIView>& leftNeighbor,
                                                   const Ref<UIView>& rightNeighbor, CGFloat margin);

// The row layout. A list that is missing, or shorter than the subviews, gives the missing items
// their defaults: minimum 0, maximum 10000, margin 0, side "R".
void layoutSubviewsWithSubviewArraySidesMinLengthsMaxLengthsMarginsLeftCenterYRightCenterY(
    const Ref<UIView>& container, const std::vector<Ref<UIView>>& subviews, const std::optional<std::string>& sides,
    const std::optional<std::string>& minLengths, const std::optional<std::string>& maxLengths,
    const std::optional<std::string>& margins, CGFloat leftCenterY, CGFloat rightCenterY);

}  // namespace UIView_QVAdditions
