#pragma once
// The calculator's keyboard: one CalculatorButton per character of a layout string, laid out in
// one grid (phones, narrow tablet layouts) or two grids side by side (wide tablet layouts). Each
// character is a key's identifier and decides its titles, its colour class (the background image
// "button" + letter) and its face image; a blank is a position without a key face. The equals,
// "e" and decimal keys follow the entry as it changes. The layout depends on the keyboard
// geometry, the layout choice, the entering mode and the entry's variables.
//
// The keyboard lives in a container (KeyboardContainerProtocol) and finds its keys' delegate as
// the value of "controller" of the nearest ancestor that has one.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Classes/calculator/keyboard/CalculatorButton.h"
#include "Classes/calculator/keyboard/KeyboardProtocols.h"
#include "QVLibrary/Classes/foundation/QVChildView.h"

class ButtonLayout;
class UIImage;

class KeyboardView : public QVChildView {
  NS_CLASS(KeyboardView, QVChildView)
 public:
  // Added to the parent with the frame, black; the keys come with the first layout passes or
  // createButtons.
  Ref<KeyboardView> initWithParentFrame(const Ref<UIView>& parent, CGRect frame);

  // --- What the layout depends on ---
  virtual Ref<NSObject> containerObject() const;
  std::shared_ptr<KeyboardContainerProtocol> container() const;
  virtual std::shared_ptr<KeyboardDelegate> delegate() const;
  virtual int32_t entering() const;
  // The layout choice: the matrix entry's in mode 9, else the calculator's. A stored value outside
  // 0 to 2 is reported and reads as 0; in modes 7, 9 and 10, whose layouts have no short form,
  // 2 reads as 0.
  virtual int32_t whichKeyboard() const;
  int32_t keyboardGeometry() const;
  bool keyboardGeometryIsWide() const;
  // One-character names; none for a mode without a list.
  std::vector<std::string> variables() const;
  std::string variableNameString() const;
  bool piButtonAlsoHasVariable() const;
  int32_t nRows() const;
  int32_t nColumns() const { return 5; }
  int32_t leftColumns() const { return entering() == 6 ? 5 : 4; }
  int32_t rightColumns() const { return 4; }
  double buttonFontSize() const;
  int32_t nVariablesWithKeys() const { return nVariablesWithKeys_; }

  // --- Layout strings and the tables behind them ---
  // None where the geometry, layout choice or number of variables has no layout.
  std::optional<std::u16string> rawButtonLayoutString() const;
  // The raw string with the back key in mode 11, the variables in place of "x" and, unless the
  // imaginary unit is on the main keyboard, blanks for "i". Counts the variables that got a key.
  std::optional<std::u16string> buttonLayoutString();
  std::u16string buttonTextAndColorPairingString() const;
  static std::string titleStringWithUnichar(char16_t identifier);
  // The colour class; "q" for a key that can take or carry a definition while one is made.
  char16_t backgroundUnicharWithTitleUnichar(char16_t identifier) const;
  std::string backgroundImageNameForButtonWithIdentifier(char16_t identifier) const;
  static std::optional<std::string> foregroundImageNameForButtonWithIdentifier(char16_t identifier);
  std::string equalsBackgroundImageName() const { return backgroundImageNameForButtonWithIdentifier(u'='); }
  std::string decimalButtonTitle() const;

  // --- The keys ---
  const std::vector<Ref<CalculatorButton>>& buttonArray() const { return buttonArray_; }
  Ref<CalculatorButton> equalsButton() const { return equalsButton_; }
  Ref<CalculatorButton> eButton() const { return eButton_; }
  Ref<CalculatorButton> decimalButton() const { return decimalButton_; }
  int32_t privateLayoutCount() const { return privateLayoutCount_; }

  void createButtons();
  // The keys leave the view and are forgotten, the three followed keys with them.
  void removeButtons();
  void customizeButtonActionTitle(const Ref<CalculatorButton>& key, const std::string& title);
  Ref<UIImage> buttonImageWithRawButtonImage(const Ref<UIImage>& image) const;
  // The wide layout for geometries 0 and 2, the narrow one otherwise; its keys are CalculatorButtons.
  Ref<ButtonLayout> newButtonLayout() const;
  Ref<ButtonLayout> newIPhoneButtonLayout() const;
  Ref<ButtonLayout> newWideButtonLayout() const;
  CGRect buttonGridFrame() const { return bounds(); }

  // Places the keys, or rebuilds them once four consecutive passes found the wrong number.
  void layoutButtons();
  void layoutSubviews() override;
  void updateKeyTitles();
  void updateEqualsButton();
  void updateEButton();
  void updateDecimalButton();
  void updateButtonBackgrounds();
  void updateButtonForegrounds();

 private:
  std::vector<Ref<CalculatorButton>> buttonArray_;
  Ref<CalculatorButton> equalsButton_;
  Ref<CalculatorButton> eButton_;
  Ref<CalculatorButton> decimalButton_;
  int32_t nVariablesWithKeys_ = 0;
  int32_t privateLayoutCount_ = 0;
};
