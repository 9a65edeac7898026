/*
 * Runs the dataset editing screen: it builds the input view, routes keypad touches to a key
 * handler and keeps the title field in step with the dataset. viewDidLoad() makes the parts that
 * last, while each appearance makes a fresh title field and lays the screen out again. Keys and
 * catalogue picks both end in the key handler. The title takes its own path through the text field
 * callbacks, which write it to the dataset when an edit ends. Before the view has loaded there is
 * no input view, so the helpers check for it.
 */
#include "Classes/statistics/data/HXStatDatasetParentViewController.h"

#include "Classes/calculator/keyboard/FunctionCatalogueByName.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/statistics/HXStatDataset.h"
#include "Classes/statistics/HXStatDatasetAndFriends.h"
#include "Classes/statistics/HXStatDatasetLogicalEditor.h"
#include "Classes/statistics/data/HXNavigationBarTitleTextField.h"
#include "Classes/statistics/data/HXNumberKeyboard.h"
#include "Classes/statistics/data/HXStatDatasetCollectionView.h"
#include "Classes/statistics/data/HXStatDatasetCollectionViewController.h"
#include "Classes/statistics/data/HXStatDatasetInputView.h"
#include "Classes/statistics/data/HXStatKeyboardInputHandler.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/Foundation/NSStringUTF16.h"
#include "Platform/UIKit/NSStringDrawing.h"
#include "Platform/UIKit/UIBarButtonItem.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UINavigationBar.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UINavigationItem.h"
#include "QVLibrary/Classes/foundation/QVParamTextButton.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/UIViewController_QVAdditions.h"

NS_REGISTER_CLASS(HXStatDatasetParentViewController);

Ref<HXStatDatasetParentViewController>
HXStatDatasetParentViewController::initWithNibNameBundleDatasetAndFriendsIDataset(
    const std::string& nibName, const Ref<NSObject>& bundle, const Ref<HXStatDatasetAndFriends>& entry,
    NSInteger iDataset) {
  if (!super::initWithNibNameBundle(nibName, bundle)) return nullptr;
  datasetAndFriends_ = entry;
  iDataset_ = iDataset;
  keyboardInputHandler_ =
      alloc<HXStatKeyboardInputHandler>()->initWithParentViewController(self<HXStatDatasetParentViewController>());
  return self<HXStatDatasetParentViewController>();
}

Ref<HXStatDataset> HXStatDatasetParentViewController::dataset() const {
  return datasetAndFriends_ ? datasetAndFriends_->dataset() : nullptr;
}

// Goes from the input view through its grid controller to the grid; null until viewDidLoad() has
// made the input view.
Ref<HXStatDatasetCollectionView> HXStatDatasetParentViewController::statDatasetCollectionView() const {
  auto grid = statDatasetInputView_ ? statDatasetInputView_->viewController() : nullptr;
  return grid ? grid->statDatasetCollectionView() : nullptr;
}

// MARK: the view

void HXStatDatasetParentViewController::viewDidLoad() {
  auto me = self<HXStatDatasetParentViewController>();
  // contentViewFrame() already takes the bars into account, so automatic scroll insets would count
  // them a second time.
  UIViewController_QVAdditions::qvSetAutomaticallyAdjustsScrollViewInsets(me, false);
  statDatasetInputView_ = alloc<HXStatDatasetInputView>()->initWithFrameDatasetAndFriendsKeyboardInputHandler(
      contentViewFrame(), datasetAndFriends_, keyboardInputHandler_);
  view()->addSubview(statDatasetInputView_);
  // Needs the input view made above, because the keys come from its keypad; without one it would
  // return with no key connected.
  setupButtons();
  // The button is held by this controller's navigation item, so its action keeps the controller
  // weakly; a strong capture would be a cycle that keeps the screen alive.
  navigationItem()->setRightBarButtonItem(alloc<UIBarButtonItem>()->initWithTitleStyleTargetAction(
      "Clear All", UIBarButtonItemStylePlain, me, [weak = Weak<HXStatDatasetParentViewController>(me)](const auto&) {
        if (auto screen = weak.lock()) screen->clearAllButtonPressed();
      }));
}

CGRect HXStatDatasetParentViewController::contentViewFrame() {
  return UIViewController_QVAdditions::qvContentViewFrameWithStatusBarNavigationBarTabBar(self<UIViewController>(),
                                                                                          true, true, true);
}

void HXStatDatasetParentViewController::layoutViews() {
  if (statDatasetInputView_) statDatasetInputView_->setFrame(contentViewFrame());
}

void HXStatDatasetParentViewController::viewWillAppear(bool animated) {
  // The view's own layout is brought up to date first, before the title and the content are
  // measured and placed.
  view()->setNeedsLayout();
  view()->layoutIfNeeded();
  createTitleTextField();
  // createTitleTextField() measures before it sets the bold font; this second call measures again
  // with the font the field really shows.
  updateTitleTextFieldSizeWithDWidth(0);
  layoutViews();
  // A cell reopened with an unclosed parenthesis shows ")" from the start.
  updateSaveButton();
  UIViewController::viewWillAppear(animated);
}

void HXStatDatasetParentViewController::viewDidAppear(bool animated) {
  // Placed once more, since the bars may have settled in their final places only during the
  // transition.
  layoutViews();
  auto grid = statDatasetInputView_ ? statDatasetInputView_->viewController() : nullptr;
  if (checkCondition(grid)) {
    // Focus waits until the view is on screen, as UIKit expects a first responder to be in a
    // window; the scroll then starts from the final frame.
    grid->setFirstResponder();
    grid->scrollToCursorAnimated(false);
  }
  UIViewController::viewDidAppear(animated);
}

void HXStatDatasetParentViewController::setupButtons() {
  auto keyboard = statDatasetInputView_ ? statDatasetInputView_->keyboardView() : nullptr;
  if (!keyboard) return;
  for (const auto& key : keyboard->buttonArray()) {
    key->addTargetActionForControlEvents(
        keyboardInputHandler_,
        [handler = Weak<HXStatKeyboardInputHandler>(keyboardInputHandler_)](const Ref<UIControl>& sender, UIEvent*) {
          // The handler is looked up weakly at each touch; once it is gone a key does nothing.
          if (auto h = handler.lock()) h->buttonPressed(cast<QVParamTextButton>(sender));
        },
        UIControlEventTouchUpInside);
  }
}

void HXStatDatasetParentViewController::updateSaveButton() {
  auto keyboard = statDatasetInputView_ ? statDatasetInputView_->keyboardView() : nullptr;
  auto editor = datasetAndFriends_ ? datasetAndFriends_->logicalEditor() : nullptr;
  if (!keyboard || !editor) return;
  auto cell = editor->editingObject();
  // State 1 stands for ")" and 0 for "save". With "2*(3+4" in the focused cell one parenthesis is
  // open, so the state is 1; with no focused cell it is 0.
  keyboard->updateSaveButtonForState(cell && cell->needsRightParens() ? 1 : 0);
}

// MARK: actions

void HXStatDatasetParentViewController::clearAllButtonPressed() {
  // The data is emptied before the reload so that the grid rebuilds from the empty copy. The save
  // key comes last, since the cell whose open parenthesis it may have shown is gone.
  if (datasetAndFriends_) datasetAndFriends_->clearAllData();
  if (auto grid = statDatasetInputView_ ? statDatasetInputView_->viewController() : nullptr)
    grid->performCompleteReload();
  updateSaveButton();
}

void HXStatDatasetParentViewController::pushCatalogue(const std::string& listName,
                                                      const std::set<std::string>& metRequirements) {
  auto navigation = navigationController();
  // This controller goes along as the catalogue's delegate, and the choice comes back through
  // functionSelectedWithText(). Outside a navigation controller nothing is pushed.
  auto catalogue = FunctionCatalogueByName::newCatalogue(listName, {}, metRequirements, self<NSObject>());
  if (navigation && catalogue) navigation->pushViewControllerAnimated(catalogue, true);
}

void HXStatDatasetParentViewController::constantsButtonPressed() { pushCatalogue("Constants", {"units", "e", "pi"}); }

void HXStatDatasetParentViewController::functionsButtonPressed() { pushCatalogue("Functions", {"trig"}); }

void HXStatDatasetParentViewController::functionSelectedWithText(const std::string& text) {
  // Takes the key handler's way in rather than changing the cell here, so picked text and typed
  // keys follow the same editing rules.
  if (keyboardInputHandler_) keyboardInputHandler_->qvHandleUserInputWithObject(NSString::stringWithString(text));
}

void HXStatDatasetParentViewController::doneEditing() {
  // Only closes the screen and commits nothing: whoever wants the copy kept must commit it before
  // this call.
  if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

// MARK: the title field

void HXStatDatasetParentViewController::createTitleTextField() {
  // The field that leaves the bar ends its edit, writing the title, before it goes.
  auto field = alloc<HXNavigationBarTitleTextField>()->init();
  // titleTextField_ still names the old field at this point, so an edit that ends here is stored
  // as the current title before readTextFieldTextFromModel() below fills the new field.
  navigationItem()->setTitleView(field);
  field->setDelegate(self<HXStatDatasetParentViewController>());
  titleTextField_ = field;
  readTextFieldTextFromModel();
  updateTitleTextFieldSizeWithDWidth(0);
  field->setFont(UIFont::boldSystemFontOfSize(kTitleFontSize));
  field->setAutocapitalizationType(UITextAutocapitalizationTypeWords);
}

// The change in width is for text the field doesn't hold yet. With 80 points of text and a 9 point
// letter about to be typed, the width is 80 + 9 + 20 = 109. Pass 0 when the text is already in
// place. Without a navigation controller the height is 0.
void HXStatDatasetParentViewController::updateTitleTextFieldSizeWithDWidth(CGFloat dWidth) {
  auto field = titleTextField_;
  if (!field) return;
  auto navigation = navigationController();
  const CGFloat height = navigation ? navigation->navigationBar()->frame().size.height : 0;
  CGRect frame = field->frame();
  frame.size = CGSizeMake(field->sizeThatFits(CGSizeZero).width + dWidth + kTitleExtraWidth, height);
  field->setFrame(frame);
}

void HXStatDatasetParentViewController::readTextFieldTextFromModel() {
  auto data = dataset();
  if (!titleTextField_ || !data) return;
  // The default name is only for display: with index 2 an untitled dataset reads "Dataset C", but
  // an edit starts from the empty raw title, so the default isn't stored as if the user had typed
  // it.
  titleTextField_->setText(titleTextField_->isEditing() ? data->title()
                                                        : data->navigationBarTitleWithInitialCapIndex(true, iDataset_));
}

void HXStatDatasetParentViewController::writeTextFieldTextToModel() {
  if (auto data = dataset(); data && titleTextField_) data->setTitle(titleTextField_->text());
}

void HXStatDatasetParentViewController::textFieldDidBeginEditing(const Ref<UITextField>&) {
  // The field counts as editing by now, so this swaps the displayed name for the raw title.
  readTextFieldTextFromModel();
}

void HXStatDatasetParentViewController::textFieldDidEndEditing(const Ref<UITextField>& field) {
  // A field replaced while it was being edited ends its edit as it leaves the bar: its own text counts.
  if (field && field != titleTextField_) {
    // Reading titleTextField_ here would store the new field's text and lose what was typed in the
    // old one.
    if (auto data = dataset()) data->setTitle(field->text());
    return;
  }
  writeTextFieldTextToModel();
}

bool HXStatDatasetParentViewController::textFieldShouldReturn(const Ref<UITextField>& field) {
  // Giving up first responder ends the edit, and textFieldDidEndEditing() then stores the title;
  // Return needs no saving of its own.
  field->resignFirstResponder();
  return false;
}

// Called before the text changes, so the field is resized by the difference between the incoming
// and outgoing text. Replacing a letter 4 points wide with one of 16 passes 12; a deletion passes
// a negative amount.
bool HXStatDatasetParentViewController::textFieldShouldChangeCharactersInRangeReplacementString(
    const Ref<UITextField>& field, NSRange range, const std::string& replacement) {
  auto font = field->font();
  // The range counts UTF-16 units, not bytes of the string: an "é" is one unit but two bytes in
  // UTF-8, so a plain substr could cut in the wrong place.
  const std::string replaced = NSStringUTF16::substring(field->text(), range.location, range.length);
  updateTitleTextFieldSizeWithDWidth(NSStringDrawing::sizeWithFont(replacement, font).width -
                                     NSStringDrawing::sizeWithFont(replaced, font).width);
  // True lets the field make the change itself; only its size was prepared here.
  return true;
}
