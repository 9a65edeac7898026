/*
 * Connects the matrix keyboard, the model's entry line and its calculation history. Key commands
 * arrive as strings in qvHandleUserInputWithObject, which handles this screen's own and hands the
 * rest to the base class. The equals handler files a copy of the entry with its value and then
 * clears the entry; a tap on a history row comes back as a notification and inserts that row's
 * tokens into the entry again. The table's manager reads the same history list, so after an
 * addition it only needs a reload.
 */
#include "Classes/matrices/history/MatrixCalculatorViewController.h"

#include "Classes/calculator/Model.h"
#include "Classes/calculator/UIImage_HXAdditions.h"
#include "Classes/calculator/keyboard/CalculatorButton.h"
#include "Classes/calculator/keyboard/KeyboardView.h"
#include "Classes/expression/Expression.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/layout/CalculatorStyleSheet.h"
#include "Classes/layout/StyleSheetModel.h"
#include "Classes/layout/sizers/SizerCalculation.h"
#include "Classes/matrices/Calculation.h"
#include "Classes/matrices/CalculationHalf.h"
#include "Classes/matrices/CalculationList.h"
#include "Classes/matrices/MatrixList.h"
#include "Classes/matrices/QVEWTAMatrix.h"
#include "Classes/matrices/editor/MatrixListViewController.h"
#include "Classes/matrices/history/CalculationListTableViewManager.h"
#include "Classes/matrices/history/MatrixCalculatorView.h"
#include "Classes/matrices/views/MatrixView.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSNotification.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UITabBarItem.h"
#include "Platform/UIKit/UITableView.h"
#include "QVLibrary/Classes/foundation/QVChildView.h"
#include "QVLibrary/Classes/foundation/QVResourceFinder.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/UITableView_QVAdditions.h"
#include "QVLibrary/Classes/layout/sizers/QVSizerGeneric.h"
#include "QVLibrary/Classes/views/settings/QVTextTableViewController.h"

NS_REGISTER_CLASS(MatrixCalculatorViewController);

namespace {
// The one-letter key titles that buttonPressedLong treats as matrices. E is not among them, so
// holding a key with that title gets no preview.
constexpr const char* kMatrixNames = "ABCDFGHIJK";
}  // namespace

Ref<MatrixCalculatorViewController> MatrixCalculatorViewController::initForEntering(int32_t mode) {
  if (!super::initForEntering(mode)) return nullptr;
  setDisplayModel(Model::m()->matrixCalculatorDisplayModel());
  tabBarItem()->setImage(UIImage_HXAdditions::hxImageNamed("matrix"));
  return self<MatrixCalculatorViewController>();
}

Ref<CalculationList> MatrixCalculatorViewController::calculationList() const { return Model::m()->matrixHistory(); }

Ref<CalculationListTableViewManager> MatrixCalculatorViewController::calculationListTableViewManager() const {
  auto manager = cast<CalculationListTableViewManager>(displayTableViewManager());
  // The check also fails when there is no manager at all. equalsButtonPressed and
  // displayTableViewButtonPressed cast for themselves instead and quietly skip the work in that
  // case.
  checkCondition(manager != nullptr);
  return manager;
}

Ref<MatrixCalculatorView> MatrixCalculatorViewController::matrixCalculatorView() const {
  auto view = cast<MatrixCalculatorView>(calculatorView());
  checkCondition(view != nullptr);
  return view;
}

Ref<CalculatorView> MatrixCalculatorViewController::initializedCalculatorView() {
  // matrixCalculatorView relies on this class: with a plain calculator view its cast would fail
  // and the scalar page could not slide in.
  return alloc<MatrixCalculatorView>()->initWithFrame(CGRectZero);
}

void MatrixCalculatorViewController::viewDidLoad() {
  // The base class loads first because createTableView gives up when there is no calculator view
  // to put the table in.
  super::viewDidLoad();
  createTableView();
}

void MatrixCalculatorViewController::createTableView() {
  auto view = calculatorView();
  if (!view) return;
  // The container sizer made here is only the pattern; the manager copies it for each row.
  auto manager = alloc<CalculationListTableViewManager>()->initWithCalculationListBaseSizer(
      calculationList(), cast<SizerCalculationGeneric>(alloc<SizerCalculationContainer>()->init()));
  auto table = manager->tableView();
  table->setBackgroundColor(UIColor::blackColor());
  UITableView_QVAdditions::qvZeroSeparatorInset(table);
  view->setDisplayTableViewManager(manager);
  view->setDisplayTableView(table);
  table->setRowHeight(100);
  view->addSubview(table);
  view->setNeedsLayout();
}

void MatrixCalculatorViewController::qvHandleUserInputWithObject(const Ref<NSObject>& object) {
  if (auto text = cast<NSString>(object)) {
    const std::string& t = text->string();
    if (t == "help") return helpButtonPressed();
    if (t == "op") return matrixFunctionButtonPressed();
    if (t == "done") return doneButtonPressed();
    if (t == "def") return defineButtonPressed();
    if (t == "scal") return scalarButtonPressed();
    if (t == "back") return backButtonPressed();
  }
  // Strings that match no command, and objects that are not strings, go on to the base class.
  super::qvHandleUserInputWithObject(object);
}

void MatrixCalculatorViewController::equalsButtonPressed() {
  // The display model is held by an interface type, so it is cast across to NSObject first and
  // from there to the expression class, which provides the copy and the reset.
  auto entry = cast<ExpressionWithTokenArray>(std::dynamic_pointer_cast<NSObject>(displayModel()));
  if (!entry) return;
  // The history must hold a copy: the entry itself is reset below, which would also empty the
  // input of the row just added.
  auto input = cast<ExpressionWithTokenArray>(entry->copy());
  auto expression = input ? input->expression() : nullptr;
  if (!expression || expression->isEmpty()) return;
  auto value = expression->expressionValueWithInfoDictionary(nullptr);
  auto history = calculationList();
  if (history)
    history->addCalculation(
        alloc<Calculation>()->initWithParentInputObjectOutputObject(self<NSObject>(), input, value));
  entry->reset();
  if (auto manager = cast<CalculationListTableViewManager>(displayTableViewManager())) {
    // The reload comes before the scroll, so that the table already knows the new last row when it
    // is sent to the end.
    manager->qvReloadTableView();
    manager->qvScrollToEndAnimated(false);
  }
}

void MatrixCalculatorViewController::clearAll() {
  if (auto history = calculationList()) history->reset();
  // The count of clears starts again, so emptying the history another time takes a new run of
  // presses.
  setNClears(0);
}

void MatrixCalculatorViewController::displayTableViewButtonPressed(const Ref<NSNotification>& notification) {
  auto manager = cast<CalculationListTableViewManager>(displayTableViewManager());
  // The sender must be this screen's own manager; presses in another calculator's table post to
  // the same handler and are dropped here.
  if (!manager || !notification || notification->object() != std::static_pointer_cast<NSObject>(manager)) return;
  // Keeps the controller alive until the method returns, whatever the calls below release.
  auto keep = self<MatrixCalculatorViewController>();
  endKeyCycle();
  auto info = notification->userInfo();
  auto rowNumber = info ? info->objectForKey<NSNumber>("row") : nullptr;
  auto leftNumber = info ? info->objectForKey<NSNumber>("left") : nullptr;
  // A missing row number counts as -1 and fails the range test below. With one tip row, table row
  // 3 is calculation 2, and the tip itself gives -1 and inserts nothing.
  const NSInteger row = (rowNumber ? static_cast<NSInteger>(rowNumber->longLongValue()) : -1) - manager->nTipCells();
  auto history = calculationList();
  auto calculation = history && row >= 0 && row < history->count() ? history->calculationAtIndex(row) : nullptr;
  // A notification without a "left" value is taken as a press on the output side.
  auto half =
      calculation ? (leftNumber && leftNumber->boolValue() ? calculation->input() : calculation->output()) : nullptr;
  auto object = half ? half->mathObject() : nullptr;
  // Only typed inputs carry tokens; values (numbers, matrices, errors) insert nothing.
  if (auto typed = std::dynamic_pointer_cast<QVTokenListProtocol>(object); typed && displayModel()) {
    if (auto tokens = typed->copyTokenArray()) {
      for (const auto& token : *tokens) displayModel()->insertToken(token);
    }
  }
  updateDisplay();
}

bool MatrixCalculatorViewController::buttonPressedLong(const Ref<CalculatorButton>& key) {
  const std::string title = key ? key->currentTitle() : "";
  // False leaves the press to the caller: a title such as "sin" fails on length, "E" on the
  // lookup. From here on the answer is true even if no matrix or keyboard is found, so holding the
  // key of an undefined matrix shows nothing but still counts as handled.
  if (title.size() != 1 || std::string(kMatrixNames).find(title[0]) == std::string::npos) return false;
  auto view = calculatorView();
  auto keyboard = view ? view->keyboardView() : nullptr;
  if (!keyboard) return true;
  // The key's frame is used below as a position in the keyboard, which holds only while the key is
  // a direct subview of it.
  checkCondition(key->superview() == keyboard);
  const CGRect keyFrame = key->frame();
  auto matrix = Model::m()->matrices() ? Model::m()->matrices()->matrixWithName(title) : nullptr;
  if (!matrix) return true;
  auto preview = alloc<QVRemoveOnTapChildView>()->initWithParent(keyboard);
  auto sheet = longPressStyleSheet();
  // The live matrix under a static sheet: no cursor, no taps, and its editing cell left alone.
  auto matrixView = alloc<MatrixView>()->initWithParentStylesheetMatrix(preview, sheet, matrix);
  const CGSize size = QVSizerGeneric::classSizeOfObjectWithStyleSheet(matrixView, sheet);
  // A key at y 100 with a matrix 60 high puts the preview at y 40. At y 40 the result would be
  // -20, so the preview goes to the left instead: key x 100 and width 80 give x 20, level with the
  // key. The inner maximum in the clamp keeps its upper limit from dropping below 0 for a matrix
  // wider than the keyboard, which std::clamp does not allow; such a preview starts at 0.
  CGPoint origin = keyFrame.origin.y - size.height >= 0
                       ? CGPointMake(keyFrame.origin.x, keyFrame.origin.y - size.height)
                       : CGPointMake(keyFrame.origin.x - size.width, keyFrame.origin.y);
  // Kept inside the keyboard across, so that a preview beside a key at the edge stays on screen.
  origin.x = std::clamp<CGFloat>(origin.x, 0, std::max<CGFloat>(0, keyboard->bounds().size.width - size.width));
  preview->setFrame(CGRectMake(origin.x, origin.y, size.width, size.height));
  // The preview needs its frame before this, since the matrix view takes its size from the
  // preview's bounds.
  matrixView->setFrame(preview->bounds());
  // Touches on the matrix then reach the preview beneath, whose tap removes it.
  matrixView->setUserInteractionEnabled(false);
  // The reference is weak, so this controller does not keep a removed preview alive.
  matrixPreview_ = preview;
  return true;
}

void MatrixCalculatorViewController::helpButtonPressed() {
  const std::string path = QVResourceFinder::pathForResourceOfType("MatrixHelp", "txt");
  auto text = path.empty() ? nullptr : NSString::stringWithContentsOfFile(path);
  // An empty path leaves the text null as well, so either way the check reports it and no page is
  // pushed.
  if (!checkCondition(text != nullptr)) return;
  auto page = alloc<QVTextTableViewController>()->init();
  page->setTitle("Matrix help");
  page->setText(text->string());
  if (auto navigation = navigationController()) {
    navigation->pushViewControllerAnimated(page, true);
    // This screen hides the navigation bar, so it has to be brought back for the help page to have
    // its title and a way back.
    navigation->setNavigationBarHiddenAnimated(false, true);
  }
}

void MatrixCalculatorViewController::matrixFunctionButtonPressed() { pushFunctionCatalogue("MatrixFunctions"); }

void MatrixCalculatorViewController::defineButtonPressed() {
  auto list = alloc<MatrixListViewController>()->init();
  auto left = alloc<QVStyleSheet>()->init();
  left->setTextColor(UIColor::whiteColor());
  left->setBackgroundColor(UIColor::blackColor());
  left->setFont(UIFont::boldSystemFontOfSize(40));
  // The sheet is handed over before the push, so the list has it by the time it appears.
  list->setLeftSideStyleSheet(left);
  if (auto navigation = navigationController()) navigation->pushViewControllerAnimated(list, true);
}

void MatrixCalculatorViewController::doneButtonPressed() {
  if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

void MatrixCalculatorViewController::scalarButtonPressed() {
  // A second press during the slide changes nothing, because the view starts one only from the
  // matching resting state.
  if (auto view = matrixCalculatorView()) view->animateScalarKeyboardToShowing(true);
}

void MatrixCalculatorViewController::backButtonPressed() {
  if (auto view = matrixCalculatorView()) view->animateScalarKeyboardToShowing(false);
}

Ref<CalculatorStyleSheet> MatrixCalculatorViewController::longPressStyleSheet() {
  // buttonPressedLong measures and draws with this one sheet, so the preview's frame fits the
  // matrix it shows.
  return StyleSheetModel::sharedInstance()->stylesheetForKey("matrixKeyLongPress");
}
