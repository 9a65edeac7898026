#pragma once
// The dataset screen: the grid and the statistics keypad over an editing copy of one dataset, its
// title in a field in the navigation bar, "Clear All" on the right. The keypad's "save" commits the
// copy and closes the screen; the back button, "Cancel", closes it without committing.

#include <set>
#include <string>

#include "Classes/calculator/keyboard/KeyboardProtocols.h"
#include "Platform/UIKit/UITextField.h"
#include "Platform/UIKit/UIViewController.h"

class HXNavigationBarTitleTextField;
class HXStatDataset;
class HXStatDatasetAndFriends;
class HXStatDatasetCollectionView;
class HXStatDatasetInputView;
class HXStatKeyboardInputHandler;

class HXStatDatasetParentViewController : public UIViewController,
                                          public UITextFieldDelegate,
                                          public FunctionSelectViewControllerDelegate {
  NS_CLASS(HXStatDatasetParentViewController, UIViewController)
 public:
  // The title field's font, and the room it leaves beside its text.
  static constexpr CGFloat kTitleFontSize = 17;
  static constexpr CGFloat kTitleExtraWidth = 20;

  // The entry is the model's editing copy; the index (0 to 9) picks the default title's letter.
  Ref<HXStatDatasetParentViewController> initWithNibNameBundleDatasetAndFriendsIDataset(
      const std::string& nibName, const Ref<NSObject>& bundle, const Ref<HXStatDatasetAndFriends>& entry,
      NSInteger iDataset);

  Ref<HXStatDatasetAndFriends> datasetAndFriends() const { return datasetAndFriends_; }
  Ref<HXStatDataset> dataset() const;
  NSInteger iDataset() const { return iDataset_; }
  Ref<HXStatDatasetInputView> statDatasetInputView() const { return statDatasetInputView_; }
  Ref<HXStatKeyboardInputHandler> keyboardInputHandler() const { return keyboardInputHandler_; }
  Ref<HXNavigationBarTitleTextField> titleTextField() const { return titleTextField_; }
  Ref<HXStatDatasetCollectionView> statDatasetCollectionView() const;

  void viewDidLoad() override;
  // A new title field every time, sized, and the save key set for the focused cell.
  void viewWillAppear(bool animated) override;
  // The focused cell takes first responder and comes into view.
  void viewDidAppear(bool animated) override;
  CGRect contentViewFrame();
  void layoutViews();
  // Every keypad key goes to the key handler.
  void setupButtons();
  // ")" while the focused cell has more "(" than ")", else "save".
  void updateSaveButton();

  // --- Actions ---
  // Empties the copy (cells, column names, focus, plot settings) and reloads the grid.
  void clearAllButtonPressed();
  void constantsButtonPressed();
  void functionsButtonPressed();
  // A picked function or constant is typed as a key with that text.
  void functionSelectedWithText(const std::string& text) override;
  void doneEditing();

  // --- The title field ---
  void createTitleTextField();
  // Its text's width plus the change plus 20, by the navigation bar's height.
  void updateTitleTextFieldSizeWithDWidth(CGFloat dWidth);
  // While editing the raw title (maybe empty); otherwise the title or "Dataset C".
  void readTextFieldTextFromModel();
  // An empty text makes the dataset untitled again.
  void writeTextFieldTextToModel();
  void textFieldDidBeginEditing(const Ref<UITextField>& field) override;
  void textFieldDidEndEditing(const Ref<UITextField>& field) override;
  bool textFieldShouldReturn(const Ref<UITextField>& field) override;
  bool textFieldShouldChangeCharactersInRangeReplacementString(const Ref<UITextField>& field, NSRange range,
                                                               const std::string& replacement) override;

 private:
  void pushCatalogue(const std::string& listName, const std::set<std::string>& metRequirements);

  Ref<HXStatDatasetAndFriends> datasetAndFriends_;
  Ref<HXStatDatasetInputView> statDatasetInputView_;
  Ref<HXStatKeyboardInputHandler> keyboardInputHandler_;
  Ref<HXNavigationBarTitleTextField> titleTextField_;
  NSInteger iDataset_ = 0;
};
