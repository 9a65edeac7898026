/*
 * Holds what a bar shows for one entry and what a tap on it runs. Setters that alter the look end
 * in changed(), which asks the observing bar to lay out and draw again. The initialisers fill in
 * the content first and then hand target and action to setTargetAction. sendAction later checks
 * that state before it calls the stored function.
 */
#include "Platform/UIKit/UIBarButtonItem.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIKitSelectorAction.h"
#include "Platform/UIKit/UIView.h"

NS_REGISTER_CLASS(UIBarItem);
NS_REGISTER_CLASS(UIBarButtonItem);

void UIBarItem::setTitle(const std::string& title) {
  title_ = title;
  changed();
}

void UIBarItem::setImage(const Ref<UIImage>& image) {
  image_ = image;
  changed();
}

void UIBarItem::setEnabled(bool enabled) {
  enabled_ = enabled;
  changed();
}

// The lookup is exact: a state without its own entry gives nil, with no fallback to the normal
// state.
Ref<NSDictionary> UIBarItem::titleTextAttributesForState(unsigned long state) const {
  auto it = titleTextAttributes_.find(state);
  return it == titleTextAttributes_.end() ? nullptr : it->second;
}

void UIBarItem::setTitleTextAttributesForState(const Ref<NSDictionary>& attributes, unsigned long state) {
  // Nil attributes remove the entry, so the map never holds a nil set through here.
  if (attributes)
    titleTextAttributes_[state] = attributes;
  else
    titleTextAttributes_.erase(state);
  changed();
}

void UIBarItem::changed() {
  // The bar is held weakly, so an item that outlives its bar, or was never given one, changes
  // silently.
  if (auto bar = observer_.lock()) {
    bar->setNeedsLayout();
    bar->setNeedsDisplay();
  }
}

Ref<UIBarButtonItem> UIBarButtonItem::initWithTitleStyleTargetAction(const std::string& title,
                                                                     UIBarButtonItemStyle style,
                                                                     const Ref<NSObject>& target, Action action) {
  if (!init()) return nullptr;
  setTitle(title);
  style_ = style;
  setTargetAction(target, std::move(action));
  return self<UIBarButtonItem>();
}

Ref<UIBarButtonItem> UIBarButtonItem::initWithImageStyleTargetAction(const Ref<UIImage>& image,
                                                                     UIBarButtonItemStyle style,
                                                                     const Ref<NSObject>& target, Action action) {
  if (!init()) return nullptr;
  setImage(image);
  style_ = style;
  setTargetAction(target, std::move(action));
  return self<UIBarButtonItem>();
}

Ref<UIBarButtonItem> UIBarButtonItem::initWithBarButtonSystemItemTargetAction(UIBarButtonSystemItem item,
                                                                              const Ref<NSObject>& target,
                                                                              Action action) {
  if (!init()) return nullptr;
  // Done and Save also take the done style; the other cases keep the style the item already has.
  // The item kind itself is not stored, so a space item ends up as an item without a title.
  switch (item) {
    case UIBarButtonSystemItemDone:
      setTitle("Done");
      style_ = UIBarButtonItemStyleDone;
      break;
    case UIBarButtonSystemItemCancel: setTitle("Cancel"); break;
    case UIBarButtonSystemItemEdit: setTitle("Edit"); break;
    case UIBarButtonSystemItemSave:
      setTitle("Save");
      style_ = UIBarButtonItemStyleDone;
      break;
    case UIBarButtonSystemItemAdd: setTitle("+"); break;
    case UIBarButtonSystemItemAction: setTitle("Share"); break;
    case UIBarButtonSystemItemTrash: setTitle("Delete"); break;
    default: break;
  }
  setTargetAction(target, std::move(action));
  return self<UIBarButtonItem>();
}

Ref<UIBarButtonItem> UIBarButtonItem::initWithCustomView(const Ref<UIView>& view) {
  if (!init()) return nullptr;
  customView_ = view;
  return self<UIBarButtonItem>();
}

void UIBarButtonItem::setCustomView(const Ref<UIView>& view) {
  customView_ = view;
  changed();
}

void UIBarButtonItem::setTargetAction(const Ref<NSObject>& target, Action action) {
  // Records whether a target was given at all, because an empty weak reference alone can't tell
  // "no target" from "target gone".
  hasTarget_ = target != nullptr;
  target_ = target;
  action_ = std::move(action);
}

void UIBarButtonItem::setTargetSelector(const Ref<NSObject>& target, const SEL& selector) {
  auto perform = UIKitSelectorAction(target, selector);
  // The closure holds its own copy of perform, since the local one ends with this method.
  setTargetAction(target, [perform](const Ref<UIBarButtonItem>& sender) { perform(sender); });
}

void UIBarButtonItem::sendAction() {
  if (!action_ || !isEnabled()) return;
  // An action set without a target still runs; one whose target has died does not.
  if (hasTarget_ && !target_.lock()) return;
  // Runs a copy, because the action may call setTargetAction on this item and so replace the
  // function while it is executing.
  auto action = action_;
  action(self<UIBarButtonItem>());
}
