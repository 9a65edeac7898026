/*
 * Builds the keypad from one ordered list of parameter texts; a key's text decides its grid slot,
 * title, picture and background. createButtons makes the keys and places them, and layoutSubviews
 * places the same keys again when the view is laid out. The save and collapse keys are also kept
 * in fields, so that their faces can change without a rebuild. Setting the keyboard state only
 * stores it; updateExpandCollapseButton has to follow for the picture to match.
 */
#include "Classes/statistics/data/HXNumberKeyboard.h"

#include "Classes/calculator/Model.h"
#include "Classes/calculator/UIImage_HXAdditions.h"
#include "Classes/calculator/keyboard/ButtonGrid.h"
#include "Classes/calculator/keyboard/ButtonLayout.h"
#include "Classes/calculator/keyboard/CalculatorViewKeyboardMetrics.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UILabel.h"
#include "QVLibrary/Classes/foundation/QVParamTextButton.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/UIButton_QVAdditions.h"

NS_REGISTER_CLASS(HXNumberKeyboard);

namespace {
const char* const kSave = "save";
const char* const kCloseParenthesis = ")";
const char* const kExpandCollapse = "expandCollapse";

// Compares whole strings because an arrow takes several bytes in UTF-8, so a test for a single
// char would miss it.
bool isArrow(const std::string& text) { return text == "←" || text == "→" || text == "↑" || text == "↓"; }
}  // namespace

const std::vector<std::string>& HXNumberKeyboard::keyParameterTexts() {
  // Four full rows take the first 20 texts. The last two rows give 4 each beside the tall key,
  // \"cnst\" to \"3\" and the empty text to \"(\", and \"save\" comes last as the tall key: 20 + 4
  // + 4 + 1 = 29.
  static const std::vector<std::string> texts = {
      "←", "→",   "expandCollapse", "↓", "↑", "+", "-", "*", "/", "^", "sqrt(", "7", "8", "9", "del", "func", "4", "5",
      "6", "clr", "cnst",           "1", "2", "3", "",  "0", ".", "(", "save"};
  return texts;
}

Ref<HXNumberKeyboard> HXNumberKeyboard::initWithParent(const Ref<UIView>& parent) {
  if (!super::initWithParent(parent)) return nullptr;
  setBackgroundColor(UIColor::blackColor());
  // Set before the keys are made, because createButtons ends by choosing the collapse key's
  // picture from this state.
  numberKeyboardViewState_ = kExpanded;
  createButtons();
  return self<HXNumberKeyboard>();
}

Ref<ButtonLayout> HXNumberKeyboard::newIPhoneButtonLayout() const {
  auto layout = alloc<ButtonLayout>()->init();
  auto grid = alloc<ButtonGrid>()->initWithFrameColumnsRowsVSpaceHSpace(bounds(), kColumns, kRows, 2, 2);
  grid->setHeightOfButtonInLowerRight(2);
  layout->addGrid(grid);
  return layout;
}

void HXNumberKeyboard::createButtons() {
  const auto& texts = keyParameterTexts();
  auto layout = newIPhoneButtonLayout();
  // Keys and slots are matched by position, so the counts have to agree: 6 rows of 5 less the slot
  // the tall key covers is 29. Adding or removing a text means changing the grid too.
  checkCondition(layout->nButtons() == static_cast<int32_t>(texts.size()));
  auto me = self<UIView>();
  auto font = UIFont::systemFontOfSize(
      CalculatorViewKeyboardMetrics::keyboardButtonFontSizeWithGeometry(Model::m()->keyboardGeometry()));
  // The earlier keys leave the view first, so that calling this again does not stack a second set
  // on top.
  for (const auto& view : buttonArray_) view->removeFromSuperview();
  buttonArray_.clear();
  for (const auto& text : texts) {
    auto key = alloc<QVParamTextButton>()->initWithParentParamText(me, text);
    // The key without a text is the gap at the left of the bottom row.
    if (text.empty()) key->removeFromSuperview();
    setBackgroundOfButton(key);
    key->setTitleForState(buttonTitleWithParamText(text), UIControlStateNormal);
    key->setTitleColorForState(UIColor::whiteColor(), UIControlStateNormal);
    key->titleLabel()->setFont(font);
    key->setShowsTouchWhenHighlighted(true);
    if (auto image = imageNameForButtonWithParamText(text))
      key->setImageForState(UIImage_HXAdditions::hxImageNamed(*image), UIControlStateNormal);
    if (text == kSave) saveButton_ = key;
    if (text == kExpandCollapse) expandCollapseButton_ = key;
    // The hidden key is stored as well; without it \"0\", \".\", \"(\" and \"save\" would each
    // move up one slot.
    buttonArray_.push_back(key);
  }
  // Runs after the loop, once the field points at the new collapse key.
  updateExpandCollapseButton();
  layoutButtons();
}

void HXNumberKeyboard::layoutSubviews() {
  QVChildView::layoutSubviews();
  layoutButtons();
}

// The layout is made anew each time because its grid takes the bounds when it is created, and
// those may have changed.
void HXNumberKeyboard::layoutButtons() { newIPhoneButtonLayout()->layoutExistingButtonArray(buttonArray_); }

void HXNumberKeyboard::setBackgroundOfButton(const Ref<QVParamTextButton>& key) {
  auto image = UIImage_HXAdditions::hxImageNamed(backgroundImageNameForButtonWithParamText(key->paramText()));
  key->setBackgroundImageForState(resizableImageWithImage(image), UIControlStateNormal);
}

void HXNumberKeyboard::updateSaveButtonForState(NSInteger state) {
  if (!saveButton_) return;
  const std::string text = state == 0 ? kSave : kCloseParenthesis;
  // Nothing to redraw when the key already has this role, so repeated calls with the same state
  // are cheap.
  if (saveButton_->paramText() == text) return;
  saveButton_->setParamText(text);
  saveButton_->setTitleForState(text, UIControlStateNormal);
  // Follows setParamText because the background is chosen from the key's current text: \"save\"
  // gives buttonc, \")\" gives buttonb.
  setBackgroundOfButton(saveButton_);
}

void HXNumberKeyboard::updateExpandCollapseButton() {
  if (!expandCollapseButton_) return;
  auto name = expandCollapseImageFilenameForState(numberKeyboardViewState_);
  // A state without a picture clears the image instead of leaving the previous one.
  expandCollapseButton_->setImageForState(name ? UIImage_HXAdditions::hxImageNamed(*name) : nullptr,
                                          UIControlStateNormal);
}

std::optional<std::string> HXNumberKeyboard::expandCollapseImageFilenameForState(NSInteger state) {
  switch (state) {
    case kExpanded: return "numberKeyboardButtonCollapse";
    case kCollapsed:
    // While collapsing, the key already shows the picture of the collapsed state.
    case kCollapsing: return "numberKeyboardButtonExpand";
    default: return std::nullopt;
  }
}

std::string HXNumberKeyboard::backgroundImageNameForButtonWithParamText(const std::string& text) {
  // Operators are single characters; the empty text of the hidden key is not one of them.
  const bool operatorKey = text.size() == 1 && std::string("+-/*^").find(text[0]) != std::string::npos;
  if (text == "sqrt(" || operatorKey) return "buttona";
  if (text == "cell" || text == "func" || text == "cnst") return "buttonf";
  if (isArrow(text) || text == "del" || text == "clr") return "buttong";
  if (text == kSave) return "buttonc";
  if (text == kExpandCollapse) return "buttonq";
  // Digits, \".\", both parentheses and the empty text end up here.
  return "buttonb";
}

std::string HXNumberKeyboard::buttonTitleWithParamText(const std::string& text) {
  // These keys are drawn as pictures, and an empty title keeps their parameter text from showing
  // beside the image.
  if (text == "sqrt(" || text == kExpandCollapse || isArrow(text)) return "";
  return text;
}

std::optional<std::string> HXNumberKeyboard::imageNameForButtonWithParamText(const std::string& text) {
  if (text == "←") return "numberKeyboardArrowLeft";
  if (text == "→") return "numberKeyboardArrowRight";
  if (text == "↓") return "numberKeyboardArrowDown";
  if (text == "↑") return "numberKeyboardArrowUp";
  if (text == "sqrt(") return "squareRootKeyForeground";
  // The collapse key gets no picture here, since its picture depends on the keyboard state and is
  // set by updateExpandCollapseButton.
  return std::nullopt;
}

Ref<UIImage> HXNumberKeyboard::resizableImageWithImage(const Ref<UIImage>& image) {
  return UIImage_QVAdditions::qvResizableImageWithCapInsets(
      image, UIEdgeInsetsMake(kCapInset, kCapInset, kCapInset, kCapInset));
}
