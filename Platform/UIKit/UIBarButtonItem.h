#pragma once
// Items that bars show: a bar item has a title, an image and a tag; a bar button item also has a
// style, an action and possibly a custom view.

#include <functional>
#include <string>

#include <map>

#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSObject.h"

class UIImage;
class UIView;
class UIBarButtonItem;

class UIBarItem : public NSObject {
  NS_CLASS(UIBarItem, NSObject)
 public:
  std::string title() const { return title_; }
  void setTitle(const std::string& title);
  Ref<UIImage> image() const { return image_; }
  void setImage(const Ref<UIImage>& image);
  NSInteger tag() const { return tag_; }
  void setTag(NSInteger tag) { tag_ = tag; }
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Text attributes of the title (NSForegroundColorAttributeName, NSFontAttributeName) for a control
  // state (UIControlState); nil when none were set for it.
  Ref<NSDictionary> titleTextAttributesForState(unsigned long state) const;
  void setTitleTextAttributesForState(const Ref<NSDictionary>& attributes, unsigned long state);

  // The bar showing the item, told to lay out again when the item changes.
  void setObserver(const Ref<UIView>& bar) { observer_ = bar; }

 protected:
  void changed();

 private:
  std::string title_;
  Ref<UIImage> image_;
  NSInteger tag_ = 0;
  bool enabled_ = true;
  std::map<unsigned long, Ref<NSDictionary>> titleTextAttributes_;
  Weak<UIView> observer_;
};

enum UIBarButtonItemStyle : long {
  UIBarButtonItemStylePlain = 0,
  UIBarButtonItemStyleBordered = 1,
  UIBarButtonItemStyleDone = 2
};

enum UIBarButtonSystemItem : long {
  UIBarButtonSystemItemDone = 0,
  UIBarButtonSystemItemCancel = 1,
  UIBarButtonSystemItemEdit = 2,
  UIBarButtonSystemItemSave = 3,
  UIBarButtonSystemItemAdd = 4,
  UIBarButtonSystemItemFlexibleSpace = 5,
  UIBarButtonSystemItemFixedSpace = 6,
  UIBarButtonSystemItemAction = 9,
  UIBarButtonSystemItemTrash = 16,
};

class UIBarButtonItem : public UIBarItem {
  NS_CLASS(UIBarButtonItem, UIBarItem)
 public:
  using Action = std::function<void(const Ref<UIBarButtonItem>&)>;

  // The action runs while the target lives; the item holds the target weakly.
  Ref<UIBarButtonItem> initWithTitleStyleTargetAction(const std::string& title, UIBarButtonItemStyle style,
                                                      const Ref<NSObject>& target, Action action);
  Ref<UIBarButtonItem> initWithImageStyleTargetAction(const Ref<UIImage>& image, UIBarButtonItemStyle style,
                                                      const Ref<NSObject>& target, Action action);
  Ref<UIBarButtonItem> initWithBarButtonSystemItemTargetAction(UIBarButtonSystemItem item, const Ref<NSObject>& target,
                                                               Action action);
  Ref<UIBarButtonItem> initWithCustomView(const Ref<UIView>& view);

  UIBarButtonItemStyle style() const { return style_; }
  void setStyle(UIBarButtonItemStyle style) { style_ = style; }
  Ref<UIView> customView() const { return customView_; }
  void setCustomView(const Ref<UIView>& view);
  void setTargetAction(const Ref<NSObject>& target, Action action);
  // The target's registered action of that name, with the item when the name ends in ":".
  void setTargetSelector(const Ref<NSObject>& target, const SEL& selector);
  bool hasAction() const { return action_ != nullptr; }
  // What a tap on the item does.
  void sendAction();

 private:
  UIBarButtonItemStyle style_ = UIBarButtonItemStylePlain;
  Ref<UIView> customView_;
  bool hasTarget_ = false;
  Weak<NSObject> target_;
  Action action_;
};
