/*
 * Lays out one reusable row made of a t name and value plus four labels for each pair. The pair
 * labels live in four parallel vectors that are resized together, so one index reaches all the
 * labels of a pair. Texts and colours are left to the caller, who must run layOutLabels first,
 * since the labels don't exist before it.
 */
#include "Classes/graphing/table/ParametricValueCell.h"

#include <cmath>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIFont.h"

NS_REGISTER_CLASS(ParametricValueCell);

namespace {
Ref<UILabel> newLabel(NSTextAlignment alignment) {
  auto label = alloc<UILabel>()->init();
  label->setTextAlignment(alignment);
  return label;
}

// Adds and removes at the end only, so surviving labels keep their index. A surplus label leaves
// its parent view before it leaves the vector, or the parent would go on showing it.
void resize(std::vector<Ref<UILabel>>& labels, size_t n, NSTextAlignment alignment, const Ref<UIView>& parent) {
  while (labels.size() > n) {
    labels.back()->removeFromSuperview();
    labels.pop_back();
  }
  while (labels.size() < n) {
    labels.push_back(newLabel(alignment));
    parent->addSubview(labels.back());
  }
}
}  // namespace

// Rounded half away from zero: 52.5 gives 53.
CGFloat ParametricValueGeometry::nameWidth() const { return std::round(pairWidth() * 0.35); }

Ref<ParametricValueCell> ParametricValueCell::initWithReuseIdentifier(const std::string& reuseIdentifier) {
  if (!super::initWithReuseIdentifier(reuseIdentifier)) return nullptr;
  return self<ParametricValueCell>();
}

void ParametricValueCell::layOutLabels(size_t pairs, const ParametricValueGeometry& g, const Ref<UIFont>& font) {
  auto parent = contentView();
  CGFloat half = g.leftLabelWidth / 2;
  if (!tNameLabel_) {
    tNameLabel_ = newLabel(NSTextAlignmentRight);
    tNameLabel_->setFrame(CGRectMake(g.margin, 1, half, g.labelHeight));
    tNameLabel_->setFont(font);
    parent->addSubview(tNameLabel_);
    tLabel_ = newLabel(NSTextAlignmentLeft);
    tLabel_->setFrame(CGRectMake(g.margin + half, 1, half, g.labelHeight));
    tLabel_->setFont(font);
    parent->addSubview(tLabel_);
  }
  resize(xNameLabelArray_, pairs, NSTextAlignmentRight, parent);
  resize(xLabelArray_, pairs, NSTextAlignmentLeft, parent);
  resize(yNameLabelArray_, pairs, NSTextAlignmentRight, parent);
  resize(yLabelArray_, pairs, NSTextAlignmentLeft, parent);
  // With view width 320, margin 5 and left width 60, pairs start at 70, each column is (320 - 70 -
  // 5) / 2 = 122.5 wide and a name takes 43. The four labels then start at 70, 113, 192.5 and
  // 235.5, and the last ends at 315, one margin from the edge.
  CGFloat w = g.pairsX(), a = g.pairWidth(), b = g.nameWidth();
  for (size_t c = 0; c < pairs; ++c) {
    CGFloat y = g.lineY(c);
    xNameLabelArray_[c]->setFrame(CGRectMake(w, y, b, g.labelHeight));
    xLabelArray_[c]->setFrame(CGRectMake(w + b, y, a - b, g.labelHeight));
    yNameLabelArray_[c]->setFrame(CGRectMake(w + a, y, b, g.labelHeight));
    yLabelArray_[c]->setFrame(CGRectMake(w + a + b, y, a - b, g.labelHeight));
    for (const auto& label : {xNameLabelArray_[c], xLabelArray_[c], yNameLabelArray_[c], yLabelArray_[c]})
      label->setFont(font);
  }
  parent->bringSubviewToFront(tNameLabel_);
  setNeedsLayout();
}
