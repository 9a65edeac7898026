/*
 * Builds the keys from a layout string, places them in grids and keeps their titles and images in
 * step with the entry. A layout pass compares the number of keys held with the number the current
 * grids need; it either places them or, after repeated mismatches, builds them again. Building
 * reads the layout string first, since that step counts the variables with keys, which the π key's
 * title and colour depend on. The container supplies the mode and the entry's screen, while the
 * keys report to a delegate found separately through the view's ancestors.
 */
#include "Classes/calculator/keyboard/KeyboardView.h"

#include <algorithm>
#include <cmath>

#include "Classes/calculator/HXKeyboardUserStateModel.h"
#include "Classes/calculator/Model.h"
#include "Classes/calculator/UIImage_HXAdditions.h"
#include "Classes/calculator/keyboard/ButtonLayout.h"
#include "Classes/calculator/keyboard/CalculatorViewKeyboardMetrics.h"
#include "Classes/expression/ExpressionList.h"
#include "Classes/expression/QVInputProtocol.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UIImage.h"
#include "Platform/UIKit/UIScreen.h"
#include "QVLibrary/Classes/foundation/QVGeometry.h"
#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/UIButton_QVAdditions.h"
#include "QVLibrary/Classes/layout/QVTreeWalker.h"

NS_REGISTER_CLASS(KeyboardView);

namespace {
// A keyboard whose key count keeps missing its layout rebuilds its keys on this pass.
constexpr int32_t kMismatchedPassesBeforeRebuild = 3;
}  // namespace

Ref<KeyboardView> KeyboardView::initWithParentFrame(const Ref<UIView>& parent, CGRect frame) {
  if (!QVChildView::initWithParent(parent)) return nullptr;
  setFrame(frame);
  setBackgroundColor(UIColor::blackColor());
  return self<KeyboardView>();
}

// --- What the layout depends on ---

Ref<NSObject> KeyboardView::containerObject() const {
  return QVTreeWalker::sharedInstance()->ancestorOfObjectSatisfyingBlock(
      std::const_pointer_cast<KeyboardView>(self<KeyboardView>()),
      [](const Ref<NSObject>& o) { return dynamic_cast<const KeyboardContainerProtocol*>(o.get()) != nullptr; });
}

std::shared_ptr<KeyboardContainerProtocol> KeyboardView::container() const {
  return std::dynamic_pointer_cast<KeyboardContainerProtocol>(containerObject());
}

std::shared_ptr<KeyboardDelegate> KeyboardView::delegate() const {
  auto controller = QVTreeWalker::sharedInstance()->strictAncestorOfObjectValueForKeyAcceptNil(
      std::const_pointer_cast<KeyboardView>(self<KeyboardView>()), "controller", false);
  // A controller of another type gives null, and the keys are then built without a delegate.
  return std::dynamic_pointer_cast<KeyboardDelegate>(controller);
}

int32_t KeyboardView::entering() const {
  auto c = container();
  // Outside a container the keyboard behaves as in mode 0, so its layout can still be worked out.
  return c ? c->entering() : 0;
}

int32_t KeyboardView::whichKeyboard() const {
  const int32_t mode = entering();
  int32_t which = mode == 9 ? Model::m()->whichKeyboardMatrixEntry() : Model::m()->whichKeyboard();
  // Only an archive gives other values; the settings offer 0 and 1.
  if (which < 0 || which > 2) {
    reportErrorCondition();
    return 0;
  }
  // This comes after the range check and reports nothing, as 2 is a valid stored choice. nRows
  // relies on it: a stored 2 in mode 9 becomes 0 and gives 6 rows on a narrow keyboard, not 5.
  if (which == 2 && (mode == 7 || mode == 9 || mode == 10)) return 0;
  return which;
}

int32_t KeyboardView::keyboardGeometry() const { return Model::m()->keyboardGeometry(); }

bool KeyboardView::keyboardGeometryIsWide() const {
  const int32_t geometry = keyboardGeometry();
  return geometry == 0 || geometry == 2;
}

std::vector<std::string> KeyboardView::variables() const {
  return Model::m()->availableVariablesForEntering(entering()).value_or(std::vector<std::string>{});
}

std::string KeyboardView::variableNameString() const {
  // Mode 6 is answered before the container is asked, so the name does not depend on a target list
  // there.
  if (entering() == 6) return "x";
  auto c = container();
  auto list = c ? c->target() : nullptr;
  return list ? list->variableNameString() : "";
}

bool KeyboardView::piButtonAlsoHasVariable() const {
  // Meaningful only after buttonLayoutString has counted the variables with keys. With one
  // variable, the narrow layout for choice 0 has no place for it, so 0 < 1 holds; the wide layout
  // has one, so 1 < 1 fails.
  return static_cast<size_t>(std::max(nVariablesWithKeys_, 0)) < variables().size();
}

int32_t KeyboardView::nRows() const {
  // The row count must fit the layout strings: columns times rows, less the cells covered by the
  // tall key, is the number of characters that find a key.
  if (keyboardGeometryIsWide()) return 4;
  const int32_t mode = entering();
  if (mode == 6 || mode == 7) return 7;
  return whichKeyboard() == 2 ? 5 : 6;
}

double KeyboardView::buttonFontSize() const {
  return CalculatorViewKeyboardMetrics::keyboardButtonFontSizeWithGeometry(keyboardGeometry());
}

// --- The keys ---

Ref<ButtonLayout> KeyboardView::newButtonLayout() const {
  return keyboardGeometryIsWide() ? newWideButtonLayout() : newIPhoneButtonLayout();
}

Ref<ButtonLayout> KeyboardView::newIPhoneButtonLayout() const {
  auto layout = alloc<ButtonLayout>()->init();
  layout->setButtonClassString(CalculatorButton::staticClassName());
  auto grid = alloc<ButtonGrid>()->initWithFrameColumnsRowsVSpaceHSpace(buttonGridFrame(), nColumns(), nRows(), 2, 2);
  // The tall last key takes cells from the rows above it. Six rows of five with height 2 leave 30
  // - 1 = 29 keys; in mode 7, seven rows with height 3 leave 35 - 2 = 33, the length of the
  // two-variable strings for choices 0 and 1.
  grid->setHeightOfButtonInLowerRight(entering() == 7 ? 3 : 2);
  layout->addGrid(grid);
  return layout;
}

Ref<ButtonLayout> KeyboardView::newWideButtonLayout() const {
  auto layout = alloc<ButtonLayout>()->init();
  layout->setButtonClassString(CalculatorButton::staticClassName());
  const CGRect frame = buttonGridFrame();
  // A gap of 50 points separates the two grids.
  const double width = frame.size.width - 50;
  const int32_t L = leftColumns(), R = rightColumns();
  constexpr int kLeftEdge = 0, kRightEdge = 2;
  // The width is shared by column count so that keys in both grids get about the same width. In
  // mode 6, a frame 1004 wide leaves 954, split 5 to 4 into 530 and 424. The multiplication comes
  // first and is done in double, so the ratio is not truncated.
  auto left = alloc<ButtonGrid>()->initWithFrameColumnsRowsVSpaceHSpace(
      rectStripAtEdge(frame, width * L / (L + R), kLeftEdge), L, nRows(), 3, 3);
  left->setHeightOfButtonInLowerRight(1);
  auto right = alloc<ButtonGrid>()->initWithFrameColumnsRowsVSpaceHSpace(
      rectStripAtEdge(frame, width * R / (L + R), kRightEdge), R, nRows(), 3, 3);
  // With four rows, the left grid has 16 keys and the right 16 - 1 = 15, which makes the 31
  // characters of the usual wide strings.
  right->setHeightOfButtonInLowerRight(2);
  layout->addGrid(left);
  layout->addGrid(right);
  return layout;
}

void KeyboardView::removeButtons() {
  for (const auto& key : buttonArray_) key->removeFromSuperview();
  buttonArray_.clear();
  // These point into the array just cleared. Kept, they would let later title updates go to keys
  // that are no longer in the view.
  equalsButton_.reset();
  eButton_.reset();
  decimalButton_.reset();
}

void KeyboardView::createButtons() {
  removeButtons();
  // Must run before any title or background is chosen, because it also sets nVariablesWithKeys_.
  const auto layoutString = buttonLayoutString();
  // Without a layout string the keys are still made but all stay blank, so their number matches
  // the grids and layout can settle.
  const std::u16string characters = layoutString.value_or(u"");
  auto layout = newButtonLayout();
  auto keyDelegate = delegate();
  auto keys = HXKeyboardUserStateModel::mainModel();
  auto font = UIFont::fontWithNameSize("Helvetica", buttonFontSize());
  std::vector<Ref<CalculatorButton>> made;
  const auto buttons = layout->newButtonArray();
  made.reserve(buttons.size());
  for (size_t i = 0; i < buttons.size(); ++i) {
    auto key = cast<CalculatorButton>(buttons[i]);
    if (!key) continue;
    // Blank keys are stored too, though they are not added to the view here. Leaving them out
    // would shift the later keys and make the count in layoutButtons fail.
    made.push_back(key);
    key->setDelegate(keyDelegate);
    key->setShowsTouchWhenHighlighted(true);
    if (i >= characters.size() || characters[i] == u' ') continue;
    const char16_t c = characters[i];
    key->setButtonIdentifier(c);
    key->setTitleString(titleStringWithUnichar(c));
    if (c == u'.') decimalButton_ = key;
    if (c == u'=') equalsButton_ = key;
    if (c == u'e') eButton_ = key;
    key->setTitleColorForState(UIColor::whiteColor(), UIControlStateNormal);
    key->titleLabel()->setFont(font);
    key->updateWithKeyboardUserStateModel(keys);
    // The title is read back after the user's key state has been applied, so the π additions apply
    // only if it is still exactly "π".
    customizeButtonActionTitle(key, key->titleString());
    addSubview(key);
    // The arrow keys have an empty title and show an image, so the text they stand for is set
    // explicitly.
    if (c == u'←') key->setParamTextArrayEntryAtIndex("←", 0);
    if (c == u'→') key->setParamTextArrayEntryAtIndex("→", 0);
  }
  // The array must be in place before the background and foreground updates, which walk it.
  buttonArray_ = std::move(made);
  updateKeyTitles();
  updateButtonBackgrounds();
  updateButtonForegrounds();
}

void KeyboardView::customizeButtonActionTitle(const Ref<CalculatorButton>& key, const std::string& title) {
  if (title != "π") return;
  // The π key first types the variable that has no key of its own.
  if (piButtonAlsoHasVariable()) {
    // The variable takes precedence over the "sig" title, which is offered only in mode 0. For a
    // variable named x the title becomes "x π".
    key->setTitleString(variableNameString() + " π");
  } else if (Model::m()->sigFigsOnMainKeyboard() && entering() == 0) {
    key->setTitleString("π sig");
  }
}

Ref<UIImage> KeyboardView::buttonImageWithRawButtonImage(const Ref<UIImage>& image) const {
  if (!image || UIDevice::currentDevice()->userInterfaceIdiom() == UIUserInterfaceIdiomPad) return image;
  const CGSize size = image->size();
  // A sixth of the shorter side, cut to whole points, stays unstretched at the borders: an image
  // of 60 by 45 gives 7. Tablets use the image as it is.
  const double cap = QVIntegerConversion::saturatingInt32(std::min(size.width, size.height) / 6);
  return UIImage_QVAdditions::qvResizableImageWithCapInsets(image, UIEdgeInsetsMake(cap, cap, cap, cap));
}

// --- Layout ---

void KeyboardView::layoutButtons() {
  auto layout = newButtonLayout();
  // The grids are made afresh on each pass, so a change of geometry, mode or layout choice shows
  // up here as a different count.
  if (static_cast<size_t>(std::max(layout->nButtons(), 0)) == buttonArray_.size()) {
    layout->layoutExistingButtonArray(buttonArray_);
    privateLayoutCount_ = 0;
    return;
  }
  // The counter is tested before it is raised: passes that find 0, 1 or 2 only wait, and the one
  // that finds 3 rebuilds. A match sets it back to 0.
  const bool rebuild = privateLayoutCount_ >= kMismatchedPassesBeforeRebuild;
  ++privateLayoutCount_;
  if (rebuild) createButtons();
  // createButtons does not place the keys, so another pass is needed for the new ones to get their
  // frames.
  setNeedsLayout();
}

void KeyboardView::layoutSubviews() {
  QVChildView::layoutSubviews();
  layoutButtons();
}

// --- The keys that follow the entry ---

void KeyboardView::updateKeyTitles() {
  updateEqualsButton();
  updateEButton();
  updateDecimalButton();
}

void KeyboardView::updateEqualsButton() {
  // Mode 11 has no equals key, since the back key takes its position.
  if (!equalsButton_) return;
  auto c = container();
  auto controller = c ? c->keyboardController() : nullptr;
  auto entry = controller ? controller->editingObject() : nullptr;
  const bool open = entry && entry->needsRightParens();
  // An entry can only have come from a controller, so the controller is not null when it is used
  // here.
  const NSInteger count = entry ? controller->currentTokenCount() : 0;
  const int32_t mode = entering();
  const bool main = mode == 0 || mode == 10;
  std::string title, background;
  // An entry without tokens is handled first and, in modes 0 and 10, offers both signs. With three
  // tokens and an open parenthesis, mode 0 shows ")"; once it is closed, "=".
  if (count == 0) {
    title = main ? "=)" : "save";
    background = open ? "buttonBTall" : equalsBackgroundImageName();
  } else if (open) {
    title = ")";
    background = "buttonBTall";
  } else {
    title = main ? "=" : "save";
    background = equalsBackgroundImageName();
  }
  equalsButton_->setTitleString(title);
  equalsButton_->setBackgroundImageForState(
      buttonImageWithRawButtonImage(UIImage_HXAdditions::hxImageNamed(background)), UIControlStateNormal);
}

void KeyboardView::updateEButton() {
  // A key in the middle of its title cycle keeps its titles.
  if (!eButton_ || eButton_->pressCount() != 0) return;
  auto c = container();
  auto controller = c ? c->keyboardController() : nullptr;
  auto entry = controller ? controller->editingObject() : nullptr;
  // No entry counts as state 0 and gives the plain "e E" titles.
  const int state = entry ? entry->programmabilityState() : 0;
  eButton_->setTitleString(state == 1 || state == 2 ? "e prg" : "e E");
}

void KeyboardView::updateDecimalButton() {
  // The key can be missing: the layouts of mode 10 have no decimal point.
  if (decimalButton_) decimalButton_->setTitleString(decimalButtonTitle());
}

void KeyboardView::updateButtonBackgrounds() {
  for (const auto& key : buttonArray_) {
    // Blank keys have no identifier; looking one up would report an error and pick the fallback
    // colour.
    if (!key->buttonIdentifier()) continue;
    auto image = UIImage_HXAdditions::hxImageNamed(backgroundImageNameForButtonWithIdentifier(key->buttonIdentifier()));
    key->setBackgroundImageForState(buttonImageWithRawButtonImage(image), UIControlStateNormal);
  }
}

void KeyboardView::updateButtonForegrounds() {
  for (const auto& key : buttonArray_) {
    auto name = foregroundImageNameForButtonWithIdentifier(key->buttonIdentifier());
    if (name) key->setImageForState(UIImage_HXAdditions::hxImageNamed(*name), UIControlStateNormal);
  }
}
