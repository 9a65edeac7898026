#pragma once
// The statistics keypad: arrows and the collapse key on top, operators, square root, digits,
// delete, clear, the function and constant pickers, and a tall "save" key that reads ")" while the
// focused cell has unclosed parentheses. Its 29 keys fill a grid of 6 rows and 5 columns whose
// lower-right key is two rows high; the first key of the bottom row is made but not shown.

#include <optional>
#include <string>
#include <vector>

#include "QVLibrary/Classes/foundation/QVChildView.h"

class ButtonLayout;
class QVParamTextButton;
class UIImage;

// Posted by the collapse key; the data-entry view collapses or expands the keypad.
inline constexpr const char* HXNumberKeyboardShouldToggleStateNotification =
    "HXNumberKeyboardShouldToggleStateNotification";

class HXNumberKeyboard : public QVChildView {
  NS_CLASS(HXNumberKeyboard, QVChildView)
 public:
  enum State : NSInteger { kExpanded = 0, kCollapsed = 1, kCollapsing = 2 };
  static constexpr int32_t kColumns = 5;
  static constexpr int32_t kRows = 6;
  // The key images stretch between corners of this size.
  static constexpr CGFloat kCapInset = 13;

  // The keys' parameter texts, in the order of the grid.
  static const std::vector<std::string>& keyParameterTexts();

  // Black, expanded, with its keys.
  Ref<HXNumberKeyboard> initWithParent(const Ref<UIView>& parent);

  const std::vector<Ref<QVParamTextButton>>& buttonArray() const { return buttonArray_; }
  Ref<QVParamTextButton> saveButton() const { return saveButton_; }
  Ref<QVParamTextButton> expandCollapseButton() const { return expandCollapseButton_; }
  NSInteger numberKeyboardViewState() const { return numberKeyboardViewState_; }
  void setNumberKeyboardViewState(NSInteger state) { numberKeyboardViewState_ = state; }

  // One grid over the keypad's bounds, spaced 2 points each way.
  Ref<ButtonLayout> newIPhoneButtonLayout() const;
  void createButtons();
  void layoutSubviews() override;
  void layoutButtons();
  // 0: the tall key saves; anything else: it closes a parenthesis.
  void updateSaveButtonForState(NSInteger state);
  void updateExpandCollapseButton();

  static std::optional<std::string> expandCollapseImageFilenameForState(NSInteger state);
  static std::string backgroundImageNameForButtonWithParamText(const std::string& text);
  static std::string buttonTitleWithParamText(const std::string& text);
  // The image drawn on the key: the arrows' and the square root's.
  static std::optional<std::string> imageNameForButtonWithParamText(const std::string& text);
  static Ref<UIImage> resizableImageWithImage(const Ref<UIImage>& image);

 private:
  void setBackgroundOfButton(const Ref<QVParamTextButton>& key);

  std::vector<Ref<QVParamTextButton>> buttonArray_;
  Ref<QVParamTextButton> saveButton_;
  Ref<QVParamTextButton> expandCollapseButton_;
  NSInteger numberKeyboardViewState_ = kExpanded;
};
