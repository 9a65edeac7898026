#pragma once
// Several key grids joined into one numbered sequence of keys: all keys of the first grid, then
// those of the next. It makes the keys (of a key class named in it) and places existing ones.

#include <functional>
#include <string>
#include <vector>

#include "Classes/calculator/keyboard/ButtonGrid.h"
#include "Platform/Foundation/NSClassRegistry.h"

class UIButton;

class ButtonLayout : public NSObject {
  NS_CLASS(ButtonLayout, NSObject)
 public:
  // No grids; the keys are platform buttons.
  Ref<ButtonLayout> init();

  const std::vector<Ref<ButtonGrid>>& buttonGrids() const { return buttonGrids_; }
  void addGrid(const Ref<ButtonGrid>& grid);
  const std::string& buttonClassString() const { return buttonClassString_; }
  void setButtonClassString(const std::string& name) { buttonClassString_ = name; }
  Class buttonClass() const { return NSClassFromString(buttonClassString_); }
  void setButtonClass(Class c) { buttonClassString_ = NSStringFromClass(c); }

  int32_t nButtons() const;
  // One new key per position, each made with its frame.
  std::vector<Ref<UIButton>> newButtonArray() const;
  // Gives each key of the array its position's frame; frames are set only for keys the array
  // has, and a count that differs from the layout's is reported after the walk.
  template <class Key>
  void layoutExistingButtonArray(const std::vector<Ref<Key>>& keys) const {
    forEachFrame([&](size_t i, CGRect frame) {
      if (i < keys.size()) keys[i]->setFrame(frame);
    });
    reportCountMismatch(keys.size());
  }

 private:
  void forEachFrame(const std::function<void(size_t, CGRect)>& place) const;
  void reportCountMismatch(size_t keys) const;
  std::vector<Ref<ButtonGrid>> buttonGrids_;
  std::string buttonClassString_ = "UIButton";
};
