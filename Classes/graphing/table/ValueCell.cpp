/*
 * Keeps a reusable row's label count in step with the number of columns and leaves frames, texts
 * and colours to the caller.
 */
#include "Classes/graphing/table/ValueCell.h"

#include "Platform/Foundation/NSClassRegistry.h"

NS_REGISTER_CLASS(ValueCell);

Ref<ValueCell> ValueCell::initWithReuseIdentifier(const std::string& reuseIdentifier) {
  if (!super::initWithReuseIdentifier(reuseIdentifier)) return nullptr;
  return self<ValueCell>();
}

// A reused cell keeps its remaining labels with their old texts, so the caller must fill each one
// again.
void ValueCell::setLabelCount(size_t n) {
  while (labelArray_.size() > n) {
    labelArray_.back()->removeFromSuperview();
    labelArray_.pop_back();
  }
  while (labelArray_.size() < n) {
    auto label = alloc<UILabel>()->init();
    label->setTextAlignment(NSTextAlignmentCenter);
    contentView()->addSubview(label);
    labelArray_.push_back(label);
  }
}
