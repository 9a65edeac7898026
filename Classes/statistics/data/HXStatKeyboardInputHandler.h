#pragma once
// Every key of the dataset screen comes here, from the keypad, from the header cells' system
// keyboard and from the function and constant pickers: it becomes an edit or a cursor move of the
// logical editor, or an action of the screen, and then the grid is asked to catch up.

#include <string>

#include "Classes/calculator/keyboard/KeyboardProtocols.h"
#include "Platform/Foundation/NSObject.h"

class HXStatDatasetAndFriends;
class HXStatDatasetLogicalEditor;
class HXStatDatasetParentViewController;
class QVParamTextButton;

class HXStatKeyboardInputHandler : public NSObject, public QVUserInputHandlingProtocol {
  NS_CLASS(HXStatKeyboardInputHandler, NSObject)
 public:
  // Keeps the screen weakly: once it is gone the keys do nothing visible.
  Ref<HXStatKeyboardInputHandler> initWithParentViewController(const Ref<HXStatDatasetParentViewController>& parent);

  Ref<HXStatDatasetParentViewController> parentViewController() const { return parentViewController_.lock(); }
  Ref<HXStatDatasetAndFriends> datasetAndFriends() const;
  Ref<HXStatDatasetLogicalEditor> logicalEditor() const;

  // A key's parameter text.
  void buttonPressed(const Ref<QVParamTextButton>& button);
  // Line breaks alone (the return key) and the down arrow move down; "del", "clr", the arrows,
  // "func", "cnst", "save" and "expandCollapse" are commands; anything else is inserted.
  void qvHandleUserInputWithObject(const Ref<NSObject>& object) override;

  // Asks the grid to catch up, then the save key to follow the focused cell.
  void performUpdate();
  void insertTokensWithObject(const Ref<NSObject>& object);
  void qvDeleteBackward();
  void handleCursorDownKeypress();
  void expandCollapseButtonPressed();
  // Commits the editing copy.
  void saveKeyPressed();

 private:
  Weak<HXStatDatasetParentViewController> parentViewController_;
};
