/*
 * Sorts each incoming string into a cursor move, an edit, a screen action or plain insertion, and
 * passes it to the logical editor or the screen, both looked up afresh through the weak parent
 * link. Key buttons enter through buttonPressed, which wraps their text for the one dispatcher,
 * qvHandleUserInputWithObject. Edits and cursor moves end in performUpdate, and they have to come
 * first so that whoever hears its notification reads the new state. Once the screen is gone the
 * editor is null, and the edit is skipped while the notification is still posted.
 */
#include "Classes/statistics/data/HXStatKeyboardInputHandler.h"

#include "Classes/calculator/Model.h"
#include "Classes/statistics/HXStatDatasetAndFriends.h"
#include "Classes/statistics/HXStatDatasetLogicalEditor.h"
#include "Classes/statistics/HXStatModel.h"
#include "Classes/statistics/data/HXNavigationBarTitleTextField.h"
#include "Classes/statistics/data/HXNumberKeyboard.h"
#include "Classes/statistics/data/HXStatDatasetCollectionViewController.h"
#include "Classes/statistics/data/HXStatDatasetParentViewController.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSNotificationCenter.h"
#include "Platform/Foundation/NSString.h"
#include "QVLibrary/Classes/foundation/QVParamTextButton.h"

NS_REGISTER_CLASS(HXStatKeyboardInputHandler);

namespace {
// The system keyboard's return key: one or more line breaks and nothing else.
bool isOnlyLineBreaks(const std::string& text) {
  return !text.empty() && text.find_first_not_of("\r\n") == std::string::npos;
}
}  // namespace

Ref<HXStatKeyboardInputHandler> HXStatKeyboardInputHandler::initWithParentViewController(
    const Ref<HXStatDatasetParentViewController>& parent) {
  super::init();
  parentViewController_ = parent;
  return self<HXStatKeyboardInputHandler>();
}

// Null passes down the chain: no screen gives no entry, and no entry gives no editor, so a caller
// need only test the last result.
Ref<HXStatDatasetAndFriends> HXStatKeyboardInputHandler::datasetAndFriends() const {
  auto parent = parentViewController();
  return parent ? parent->datasetAndFriends() : nullptr;
}

Ref<HXStatDatasetLogicalEditor> HXStatKeyboardInputHandler::logicalEditor() const {
  auto entry = datasetAndFriends();
  return entry ? entry->logicalEditor() : nullptr;
}

void HXStatKeyboardInputHandler::buttonPressed(const Ref<QVParamTextButton>& button) {
  if (button) qvHandleUserInputWithObject(NSString::stringWithString(button->paramText()));
}

void HXStatKeyboardInputHandler::qvHandleUserInputWithObject(const Ref<NSObject>& object) {
  // Keeps this object alive until the call returns, even if an action below, such as leaving the
  // screen, drops the last other reference.
  auto keep = self<HXStatKeyboardInputHandler>();
  auto text = cast<NSString>(object);
  if (!text) return;
  const std::string& key = text->string();
  auto parent = parentViewController();
  auto editor = logicalEditor();
  // "\r\n" moves the cursor down, but "\n5" holds something besides line breaks and falls through
  // to insertion, as does an empty string.
  if (isOnlyLineBreaks(key) || key == "↓") {
    handleCursorDownKeypress();
  } else if (key == "del") {
    qvDeleteBackward();
  } else if (key == "clr") {
    if (editor) editor->clearEntry();
    performUpdate();
  } else if (key == "func") {
    if (parent) parent->functionsButtonPressed();
  } else if (key == "cnst") {
    if (parent) parent->constantsButtonPressed();
  } else if (key == "←" || key == "→") {
    if (editor) {
      if (key == "←")
        editor->focusState()->cursorLeft();
      else
        editor->focusState()->cursorRight();
      editor->writeCursorLocation();
    }
    performUpdate();
  } else if (key == "save") {
    // With no system keyboard over the keypad, the title may still be being edited: ending that
    // edit first writes the title into the copy that is about to be committed.
    if (parent) {
      if (auto field = parent->titleTextField()) field->resignFirstResponder();
    }
    // The commit comes before doneEditing, so the screen is told to finish only after the model
    // has been asked to save.
    saveKeyPressed();
    if (parent) parent->doneEditing();
  } else if (key == "↑") {
    if (editor) editor->focusState()->cursorUp();
    performUpdate();
  } else if (key == "expandCollapse") {
    expandCollapseButtonPressed();
  } else {
    insertTokensWithObject(object);
  }
}

void HXStatKeyboardInputHandler::performUpdate() {
  auto keep = self<HXStatKeyboardInputHandler>();
  // Observers run inside this call, which is why the object holds itself above. Sending itself as
  // the object lets them tell one handler's notification from another's.
  NSNotificationCenter::defaultCenter()->postNotificationNameObject(HXStatDatasetCollectionViewShouldUpdateNotification,
                                                                    keep);
  if (auto parent = parentViewController()) parent->updateSaveButton();
}

void HXStatKeyboardInputHandler::insertTokensWithObject(const Ref<NSObject>& object) {
  if (auto editor = logicalEditor()) editor->keyPressedWithObject(object);
  performUpdate();
}

void HXStatKeyboardInputHandler::qvDeleteBackward() {
  if (auto editor = logicalEditor()) editor->qvDeleteBackward();
  performUpdate();
}

void HXStatKeyboardInputHandler::handleCursorDownKeypress() {
  if (auto editor = logicalEditor()) editor->focusState()->cursorDown();
  performUpdate();
}

void HXStatKeyboardInputHandler::expandCollapseButtonPressed() {
  // No performUpdate follows, since neither the data nor the cursor has changed.
  NSNotificationCenter::defaultCenter()->postNotificationNameObject(HXNumberKeyboardShouldToggleStateNotification,
                                                                    self<HXStatKeyboardInputHandler>());
}

void HXStatKeyboardInputHandler::saveKeyPressed() {
  // Goes through the application model and not the screen, so the commit does not depend on the
  // weak link.
  if (auto model = Model::m()->statModel()) model->saveDatasetEdit();
}
