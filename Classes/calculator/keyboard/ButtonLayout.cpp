/*
 * Walks the grids in the order they were added and turns each grid's own key numbers into
 * positions in one sequence. Making new keys and placing existing ones both go through this walk,
 * so their numbering agrees.
 */
#include "Classes/calculator/keyboard/ButtonLayout.h"

#include "Platform/UIKit/UIButton.h"
#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

NS_REGISTER_CLASS(ButtonLayout);

Ref<ButtonLayout> ButtonLayout::init() { return self<ButtonLayout>(); }

void ButtonLayout::addGrid(const Ref<ButtonGrid>& grid) {
  // A null grid is dropped here because the walks use every stored grid unchecked.
  if (grid) buttonGrids_.push_back(grid);
}

int32_t ButtonLayout::nButtons() const {
  int64_t n = 0;
  for (const auto& g : buttonGrids_) n += g->nButtons();
  return QVIntegerConversion::clampToInt32(n);
}

void ButtonLayout::forEachFrame(const std::function<void(size_t, CGRect)>& place) const {
  size_t before = 0;
  for (const auto& g : buttonGrids_) {
    const int32_t n = g->nButtons();
    for (int32_t i = 0; i < n; ++i) place(before + i, g->frameForButtonAtIndex(i));
    // After a first grid of 15 keys, key 0 of the second gets position 15.
    before += n;
  }
}

std::vector<Ref<UIButton>> ButtonLayout::newButtonArray() const {
  std::vector<Ref<UIButton>> keys;
  Class keyClass = buttonClass();
  checkCondition(keyClass && keyClass->isSubclassOfClassNamed("UIButton"));
  forEachFrame([&](size_t, CGRect frame) {
    auto key = keyClass ? cast<UIButton>(keyClass->newInstance()) : nullptr;
    // A class that yields no button still gets a plain one, so positions and keys stay matched.
    if (!key) key = alloc<UIButton>();
    keys.push_back(key->initWithFrame(frame));
  });
  return keys;
}

void ButtonLayout::reportCountMismatch(size_t keys) const {
  if (static_cast<int64_t>(keys) != nButtons()) reportErrorCondition();
}
