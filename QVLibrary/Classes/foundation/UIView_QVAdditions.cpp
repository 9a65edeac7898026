/*
 * Reads and changes view frames, computes geometry under a transform, and lays out rows of
 * subviews beside their neighbours. The row functions place one view against the edge of a
 * neighbour, or of the container when there is none, so neighbours need their final frames first.
 * The array function at the end drives them: it turns width-dependent strings into margins and
 * length limits, then builds one chain from the left and another from the right. Most frame
 * changes pass through a setter that skips equal frames.
 */
#include "QVLibrary/Classes/foundation/UIView_QVAdditions.h"

#include <algorithm>
#include <cmath>

#include "Platform/Foundation/NSStringUTF16.h"
#include "Platform/UIKit/UILabel.h"
#include "QVLibrary/Classes/foundation/NSString_QVAdditions_LayoutStrings.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace UIView_QVAdditions {

// The measurements here use the frame, so they are in the superview's coordinates and, under a
// rotation, describe the bounding box. A null view gives 0.
CGFloat width(const Ref<UIView>& v) { return v ? v->frame().size.width : 0; }
CGFloat height(const Ref<UIView>& v) { return v ? v->frame().size.height : 0; }
CGSize size(const Ref<UIView>& v) { return v ? v->frame().size : CGSizeZero; }
CGFloat minX(const Ref<UIView>& v) { return v ? CGRectGetMinX(v->frame()) : 0; }
CGFloat maxX(const Ref<UIView>& v) { return v ? CGRectGetMaxX(v->frame()) : 0; }
CGFloat minY(const Ref<UIView>& v) { return v ? CGRectGetMinY(v->frame()) : 0; }
CGFloat maxY(const Ref<UIView>& v) { return v ? CGRectGetMaxY(v->frame()) : 0; }
CGPoint qvBoundsTopLeft(const Ref<UIView>&) { return CGPointZero; }
CGPoint qvBoundsTopRight(const Ref<UIView>& v) { return CGPointMake(width(v), 0); }
CGPoint qvBoundsBottomLeft(const Ref<UIView>& v) { return CGPointMake(0, height(v)); }
CGPoint qvBoundsBottomRight(const Ref<UIView>& v) { return CGPointMake(width(v), height(v)); }

void gentlySetFrame(const Ref<UIView>& v, CGRect frame) {
  if (!v) return;
  CGRect f = v->frame();
  // The comparison is exact. Repeating a layout that gives the same frame therefore does not call
  // the view's setter again.
  if (f.origin == frame.origin && f.size == frame.size) return;
  v->setFrame(frame);
}

void setWidth(const Ref<UIView>& v, CGFloat w) {
  if (!v) return;
  CGRect f = v->frame();
  gentlySetFrame(v, CGRectMake(f.origin.x, f.origin.y, w, f.size.height));
}

void setHeight(const Ref<UIView>& v, CGFloat h) {
  if (!v) return;
  CGRect f = v->frame();
  gentlySetFrame(v, CGRectMake(f.origin.x, f.origin.y, f.size.width, h));
}

void setSize(const Ref<UIView>& v, CGSize s) {
  if (!v) return;
  CGRect f = v->frame();
  gentlySetFrame(v, CGRectMake(f.origin.x, f.origin.y, s.width, s.height));
}

void slideToMaxX(const Ref<UIView>& v, CGFloat x) {
  if (!v) return;
  CGRect f = v->frame();
  // The size stays and the right edge lands on x: a view 80 wide slid to 300 starts at 220.
  v->setFrame(CGRectMake(x - f.size.width, f.origin.y, f.size.width, f.size.height));
}

void slideToMaxY(const Ref<UIView>& v, CGFloat y) {
  if (!v) return;
  CGRect f = v->frame();
  v->setFrame(CGRectMake(f.origin.x, y - f.size.height, f.size.width, f.size.height));
}

void centerYInSuperview(const Ref<UIView>& v) {
  if (!v || !v->superview()) return;
  CGRect f = v->frame();
  // The superview's bounds are used because the frame's origin is measured in them. The result is
  // not rounded: heights 100 and 31 give 34.5.
  f.origin.y = (v->superview()->bounds().size.height - f.size.height) / 2;
  v->setFrame(f);
}

// Looks for what a touch would hit if this view were not there. The point is in this view's own
// coordinates, and siblings are tried from the nearest one below down to the bottom.
Ref<UIView> qvViewBehindAtPoint(const Ref<UIView>& v, CGPoint point) {
  auto parent = v ? v->superview() : nullptr;
  if (!parent) return nullptr;
  const auto& siblings = parent->subviews();
  auto it = std::find(siblings.begin(), siblings.end(), v);
  // The iterator starts on the view itself, so it steps down before it is read; this skips the
  // view and ends cleanly when it is the bottom one.
  for (auto below = it; below != siblings.begin();) {
    --below;
    CGPoint p = v->convertPointToView(point, *below);
    if (auto hit = (*below)->hitTestWithEvent(p, nullptr)) return hit;
  }
  // When no lower sibling takes the point, the parent is the answer, without a hit test of its
  // own.
  return parent;
}

// The bounds size is the view's own under any transform; the frame would be the bounding box.
CGPoint qvTransformedOrigin(const Ref<UIView>& v) {
  if (!v) return CGPointZero;
  CGAffineTransform t = v->transform();
  CGSize s = v->bounds().size;
  CGPoint c = v->center();
  // This is where the top left corner (-w/2, -h/2), taken from the centre, lands. A 100 x 50 view
  // centred at (200, 100) with a quarter turn (0, 1, -1, 0) gives (225, 50).
  return CGPointMake(c.x + t.tx - t.a * s.width / 2 - t.c * s.height / 2,
                     c.y + t.ty - t.b * s.width / 2 - t.d * s.height / 2);
}

CGPoint qvTransformedSizeAsPoint(const Ref<UIView>& v) {
  if (!v) return CGPointZero;
  CGAffineTransform t = v->transform();
  CGSize s = v->bounds().size;
  // This is the vector from the transformed top left corner to the transformed bottom right one,
  // so translation plays no part and a side can be negative. A 100 x 50 view with the quarter turn
  // (0, 1, -1, 0) gives (-50, 100).
  return CGPointMake(t.a * s.width + t.c * s.height, t.b * s.width + t.d * s.height);
}

CGRect qvTransformedFrame(const Ref<UIView>& v) {
  if (!v) return CGRectZero;
  CGSize s = v->bounds().size;
  // The rectangle is centred on zero because the transform acts about the view's centre; the
  // centre is added afterwards. For 100 x 50 at centre (200, 100), a quarter turn gives the box
  // (175, 50, 50, 100).
  CGRect centred = CGRectMake(-s.width / 2, -s.height / 2, s.width, s.height);
  CGRect box = CGRectApplyAffineTransform(centred, v->transform());
  return CGRectOffset(box, v->center().x, v->center().y);
}

void qvSafeLayoutIfNeeded(const Ref<UIView>& v) {
  // A view outside a window is left alone, so its layout is not forced before it is on screen.
  if (v && v->window()) v->layoutIfNeeded();
}

void qvZeroLayoutMargins(const Ref<UIView>& v) {
  if (!v) return;
  // Zero margins are not enough alone: while the superview's margins are preserved, they can still
  // push the content inwards.
  v->setPreservesSuperviewLayoutMargins(false);
  v->setLayoutMargins(UIEdgeInsetsZero);
}

void qvSetMinimumFontSize(const Ref<UIView>& v, CGFloat size) {
  // A view that is not a label is left as it is.
  if (auto label = cast<UILabel>(v)) label->setMinimumFontSize(size);
}

namespace {
CGFloat fittedHeight(const Ref<UIView>& subview) {
  // A box larger than anything the rows hold.
  constexpr CGFloat kLargeBox = 9999;
  // The box is large in both directions so that it does not limit the fit. Callers take just the
  // height and choose the width themselves.
  return subview->sizeThatFits(CGSizeMake(kLargeBox, kLargeBox)).height;
}
}  // namespace

void layoutSubviewLeftNeighborLeftMarginLengthCenterlineY(const Ref<UIView>&, const Ref<UIView>& subview,
                                                          const Ref<UIView>& leftNeighbor, CGFloat leftMargin,
                                                          CGFloat length, CGFloat centerlineY) {
  if (!subview) return;
  CGFloat h = fittedHeight(subview);
  CGFloat x = (leftNeighbor ? maxX(leftNeighbor) : 0) + leftMargin;
  gentlySetFrame(subview, CGRectMake(x, std::trunc(centerlineY - h / 2), length, h));
}

void layoutSubviewRightNeighborRightMarginLengthCenterlineY(const Ref<UIView>& container, const Ref<UIView>& subview,
                                                            const Ref<UIView>& rightNeighbor, CGFloat rightMargin,
                                                            CGFloat length, CGFloat centerlineY) {
  if (!subview) return;
  CGFloat h = fittedHeight(subview);
  CGFloat edge = rightNeighbor ? minX(rightNeighbor) : width(container);
  // The position is counted back from the edge: in a container 320 wide, margin 10 and length 60
  // give x 250.
  gentlySetFrame(subview, CGRectMake(edge - rightMargin - length, std::trunc(centerlineY - h / 2), length, h));
}

namespace {
CGFloat availableBetween(const Ref<UIView>& container, const Ref<UIView>& leftNeighbor,
                         const Ref<UIView>& rightNeighbor, CGFloat leftMargin, CGFloat rightMargin) {
  CGFloat edge = rightNeighbor ? minX(rightNeighbor) : (container ? container->bounds().size.width : 0);
  // With the left neighbour ending at 80, the right one starting at 250 and margins of 10 and 5,
  // 155 remains. The container's width matters just when there is no right neighbour.
  return edge - (leftNeighbor ? maxX(leftNeighbor) : 0) - leftMargin - rightMargin;
}
}  // namespace

void layoutSubviewLeftNeighborRightNeighborLeftMarginRightMargin(const Ref<UIView>& container,
                                                                 const Ref<UIView>& subview,
                                                                 const Ref<UIView>& leftNeighbor,
                                                                 const Ref<UIView>& rightNeighbor, CGFloat leftMargin,
                                                                 CGFloat rightMargin) {
  if (!subview) return;
  CGFloat available = availableBetween(container, leftNeighbor, rightNeighbor, leftMargin, rightMargin);
  CGRect f = subview->frame();
  f.origin.x = (leftNeighbor ? maxX(leftNeighbor) : 0) + leftMargin;
  // The width can shrink to the space but does not grow to fill it; y and height stay as the
  // caller left them.
  f.size.width = std::min(f.size.width, available);
  gentlySetFrame(subview, f);
}

void layoutSubviewLeftNeighborRightNeighborLeftMarginRightMarginCenterlineY(
    const Ref<UIView>& container, const Ref<UIView>& subview, const Ref<UIView>& leftNeighbor,
    const Ref<UIView>& rightNeighbor, CGFloat leftMargin, CGFloat rightMargin, CGFloat) {
  if (!subview) return;
  CGFloat available = availableBetween(container, leftNeighbor, rightNeighbor, leftMargin, rightMargin);
  if (width(subview) > available) setWidth(subview, available);
  // The frame is read after the width change; an earlier copy would write the old width back.
  CGRect f = subview->frame();
  f.origin.x = (leftNeighbor ? maxX(leftNeighbor) : 0) + leftMargin;
  gentlySetFrame(subview, f);
}

void layoutSubviewLeftNeighborRightNeighborMarginCenterlineY(const Ref<UIView>& container, const Ref<UIView>& subview,
                                                             const Ref<UIView>& leftNeighbor,
                                                             const Ref<UIView>& rightNeighbor, CGFloat margin,
                                                             CGFloat centerlineY) {
  layoutSubviewLeftNeighborRightNeighborLeftMarginRightMarginCenterlineY(container, subview, leftNeighbor,
                                                                         rightNeighbor, margin, margin, centerlineY);
}

void layoutSelfWithLeftNeighborRightNeighborLeftMarginRightMargin(const Ref<UIView>& v, const Ref<UIView>& leftNeighbor,
                                                                  const Ref<UIView>& rightNeighbor, CGFloat leftMargin,
                                                                  CGFloat rightMargin) {
  if (!v) return;
  // The superview acts as the container and so supplies the right edge when there is no right
  // neighbour.
  layoutSubviewLeftNeighborRightNeighborLeftMarginRightMargin(v->superview(), v, leftNeighbor, rightNeighbor,
                                                              leftMargin, rightMargin);
}

void layoutSelfWithLeftNeighborRightNeighborMargin(const Ref<UIView>& v, const Ref<UIView>& leftNeighbor,
                                                   const Ref<UIView>& rightNeighbor, CGFloat margin) {
  layoutSelfWithLeftNeighborRightNeighborLeftMarginRightMargin(v, leftNeighbor, rightNeighbor, margin, margin);
}

// Subview i takes letter i of the sides and entry i of each list. L, in either case, joins the
// left chain; other letters and missing ones join the right. The first right view is the
// outermost: in a container 320 wide, "LRR" with margins 10 and lengths 50, 60, 40 gives x 10, 250
// and 200.
void layoutSubviewsWithSubviewArraySidesMinLengthsMaxLengthsMarginsLeftCenterYRightCenterY(
    const Ref<UIView>& container, const std::vector<Ref<UIView>>& subviews, const std::optional<std::string>& sides,
    const std::optional<std::string>& minLengths, const std::optional<std::string>& maxLengths,
    const std::optional<std::string>& margins, CGFloat leftCenterY, CGFloat rightCenterY) {
  using namespace NSString_QVAdditions;
  // The longest a subview may be when no maximum is given.
  constexpr double kNoMaximum = 10000;
  CGFloat containerWidth = width(container);
  auto resolve = [&](const std::optional<std::string>& list) -> Ref<NSArray> {
    // The strings are resolved against the container's current width, so its frame must be set
    // before this call.
    return list ? qvWidthDependentArrayWithWidth(*list, containerWidth) : nullptr;
  };
  Ref<NSArray> mins = resolve(minLengths), maxs = resolve(maxLengths), gaps = resolve(margins);
  // Minimum and maximum lists must be equally long, which also means giving both or neither,
  // unless the one given is empty.
  checkCondition((mins ? mins->count() : 0) == (maxs ? maxs->count() : 0));
  auto item = [](const Ref<NSArray>& list, std::size_t i, double fallback) {
    // An absent or short list falls back per entry: margin 0, minimum 0 and the large maximum.
    return list && i < list->count() ? qvItemValue(list, i) : fallback;
  };
  std::string upper = sides.value_or("");
  // The cast to unsigned char is needed because toupper is undefined for negative char values.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  Ref<UIView> lastLeft, lastRight;
  for (std::size_t i = 0; i < subviews.size(); ++i) {
    const auto& subview = subviews[i];
    // A null subview still uses up its index, so later views keep their own letters and lengths,
    // and the chains close up over the gap.
    if (!subview) continue;
    double m = item(gaps, i, 0), lo = item(mins, i, 0), hi = item(maxs, i, kNoMaximum);
    checkCondition(lo <= hi);
    subview->sizeToFit();
    // The natural width from sizeToFit is raised to the minimum, then cut to the maximum: 30 with
    // a minimum of 44 gives 44, and 400 with a maximum of 200 gives 200.
    CGFloat length = std::min(std::max(lo, width(subview)), hi);
    bool left = i < NSStringUTF16::length(upper) && NSStringUTF16::unitAt(upper, i) == 'L';
    if (left) {
      layoutSubviewLeftNeighborLeftMarginLengthCenterlineY(container, subview, lastLeft, m, length, leftCenterY);
      lastLeft = subview;
    } else {
      layoutSubviewRightNeighborRightMarginLengthCenterlineY(container, subview, lastRight, m, length, rightCenterY);
      // Rounding outwards to whole points moves the left edge down and the right edge up: x 200.4
      // and width 40.2 become 200 and 41. It comes before the view turns into the next neighbour,
      // so the next one is measured from the rounded edge.
      gentlySetFrame(subview, CGRectIntegral(subview->frame()));
      lastRight = subview;
    }
  }
}

}  // namespace UIView_QVAdditions
