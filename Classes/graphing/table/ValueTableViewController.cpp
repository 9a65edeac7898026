/*
 * Drives the table of values. On each appearance and rotation it picks the model's expression
 * lists for the graph type, hands them to the table view to parse, and then answers the table's
 * callbacks from the parsed arrays, evaluating the expressions as a row is built. If the graph
 * can't be tabulated, one notice row replaces the values, and the same test decides the row count,
 * the cell and whether a row can be selected. Tapping a row computes its values again for a screen
 * of their own. Margins, fonts and heights follow the current width.
 */
#include "Classes/graphing/table/ValueTableViewController.h"

#include "Classes/calculator/Model.h"
#include "Classes/expression/Expression.h"
#include "Classes/expression/ExpressionList.h"
#include "Classes/expression/FractionText.h"
#include "Classes/expression/NSString_ToDisplayString.h"
#include "Classes/graphing/EquationColors.h"
#include "Classes/graphing/table/EditStartXAndDxTableViewController.h"
#include "Classes/graphing/table/ParametricValueCell.h"
#include "Classes/graphing/table/RowSelectedViewController.h"
#include "Classes/graphing/table/ValueCell.h"
#include "Classes/graphing/table/ValueTableView.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIBarButtonItem.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UIScreen.h"
#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"
#include "QVLibrary/Classes/foundation/QVTableViewCell.h"
#include "QVLibrary/Classes/foundation/UITableView_QVAdditions.h"
#include "QVLibrary/Classes/foundation/UIViewController_QVAdditions.h"

NS_REGISTER_CLASS(ValueTableViewController);

namespace {
constexpr CGFloat kWideViewLimit = 650;
constexpr CGFloat kNoticeFontSize = 16;

// An index without a colour gets black, so callers can pass the result straight to a label.
Ref<UIColor> colorOfIndex(NSInteger index) {
  auto color = equationColor(index);
  return color ? color : UIColor::blackColor();
}

// The variable goes in as a complex number with no imaginary part. A null expression gives NaN in
// both parts, so the caller still has a value to format.
ComplexDouble valueAt(const Ref<Expression>& expression, double v) {
  return expression ? expression->valueWithVariableValue(ComplexDouble(v, 0)) : ComplexDouble(NAN, NAN);
}

// Expects the entry's position in its list, not the column's position in the table; the two differ
// once a blank entry has been skipped.
std::string nameOf(const Ref<ExpressionList>& list, NSInteger index) {
  return list ? list->fullFunctionNameWithIndex(index) : "";
}
}  // namespace

Ref<ValueTableViewController> ValueTableViewController::init() {
  if (!super::init()) return nullptr;
  return self<ValueTableViewController>();
}

Ref<ValueTableView> ValueTableViewController::valueTableView() { return cast<ValueTableView>(tableView()); }

// Read from the current width at each call, so the sizes below can change with rotation. A width
// of exactly 650 still counts as narrow.
bool ValueTableViewController::isWide() {
  return UIViewController_QVAdditions::width(self<ValueTableViewController>()) > kWideViewLimit;
}
CGFloat ValueTableViewController::marginForTable() { return isWide() ? 10 : 5; }
CGFloat ValueTableViewController::valueTableLabelFontSize() { return isWide() ? 20 : 13; }
Ref<UIFont> ValueTableViewController::valueTableLabelFont() {
  return UIFont::systemFontOfSize(valueTableLabelFontSize());
}
CGFloat ValueTableViewController::leftLabelWidth() { return isWide() ? 100 : 60; }
CGFloat ValueTableViewController::rowHeightIfNotParametric() { return isWide() ? 30 : 20; }

// A parametric row needs one line per pair: three pairs on a narrow view give 3 × 20 = 60. With no
// pairs it keeps one line, so the row does not collapse to zero height.
CGFloat ValueTableViewController::rowHeight() {
  if (Model::m()->graphType() != Model::kParametricGraph) return rowHeightIfNotParametric();
  auto table = valueTableView();
  size_t pairs = table ? table->xEquationsArray().size() : 0;
  return rowHeightIfNotParametric() * static_cast<CGFloat>(pairs == 0 ? 1 : pairs);
}

// Installs the table subclass here, because valueTableView() casts the controller's table to it
// and gives null for another kind.
void ValueTableViewController::loadView() {
  setTableView(alloc<ValueTableView>()->initWithFrameStyle(UIScreen::mainScreen()->bounds(), UITableViewStylePlain));
}

void ValueTableViewController::viewDidLoad() {
  super::viewDidLoad();
  auto table = valueTableView();
  UITableView_QVAdditions::qvZeroSeparatorInset(table);
  table->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
  // No separators below the last row.
  table->setTableFooterView(alloc<UIView>()->initWithFrame(CGRectZero));
  // The controller holds the button through its navigation item, so a strong reference in the
  // handler would form a cycle and keep both alive.
  Weak<ValueTableViewController> weak = self<ValueTableViewController>();
  navigationItem()->setRightBarButtonItem(alloc<UIBarButtonItem>()->initWithTitleStyleTargetAction(
      "edit", UIBarButtonItemStylePlain, self<ValueTableViewController>(), [weak](const Ref<UIBarButtonItem>&) {
        if (auto me = weak.lock()) me->editStartXAndDx();
      }));
}

void ValueTableViewController::viewWillAppear(bool animated) {
  // The edit button sits in the navigation bar, so the bar has to be visible here.
  if (auto nav = navigationController()) nav->setNavigationBarHiddenAnimated(false, false);
  // Also runs on return from the editor, which is how a changed start or step reaches the rows.
  reloadAll();
  super::viewWillAppear(animated);
}

void ValueTableViewController::willAnimateRotationToInterfaceOrientationDuration(UIInterfaceOrientation orientation,
                                                                                 double duration) {
  super::willAnimateRotationToInterfaceOrientationDuration(orientation, duration);
  // Column widths, row heights and font sizes depend on the view's width, so the rows and header
  // have to be built again.
  reloadAll();
}

// The order matters: the targets are chosen first, then given to the table, then reloaded, because
// the reload parses whatever lists the table holds at that moment.
void ValueTableViewController::reloadAll() {
  auto model = Model::m();
  switch (model->graphType()) {
    case Model::kFunctionGraph:
    case Model::kGuessMyFunctionGraph: target_ = model->currentEquations(); break;
    case Model::kPolarGraph: target_ = model->polarR(); break;
    // The one-variable target keeps its earlier list here; the table ignores it, since it chooses
    // which lists to read by graph type too.
    case Model::kParametricGraph:
      xtarget_ = model->parametricX();
      ytarget_ = model->parametricY();
      break;
    default: break;  // no table: the targets stay as they were
  }
  auto table = valueTableView();
  if (!table) return;
  table->setTarget(target());
  table->setXtarget(xtarget());
  table->setYtarget(ytarget());
  table->reloadData();
}

// The first matching reason wins, and no text means that the table can be shown. Row count, cell
// choice and selection all ask this method, so a new reason added here takes effect in all three.
std::optional<std::string> ValueTableViewController::customTextForRowZero() {
  auto model = Model::m();
  if (model->graphType() == Model::kStatisticsGraph) return "Table not available for stats.  See data on the data tab.";
  if (model->explainFailureToGraph()) return "You haven't saved any equations!";
  if (model->nIndependentVariablesForGraphing() >= 2)
    return "Table not available for functions of more than one variable.";
  return std::nullopt;
}

int ValueTableViewController::outputType() const { return Model::m()->outputType(); }

// Output types 1 and 2 try a fraction first and differ only in the flag passed on. A number that
// yields no fraction falls through to the ordinary display text, as do the other types.
std::string ValueTableViewController::tableDisplayStringWithComplex(ComplexDouble z) const {
  int type = outputType();
  if (type == 1 || type == 2) {
    if (auto fraction = fractionDisplayString(z, type == 2)) return *fraction;
  }
  return NSString_ToDisplayString::displayStringWithComplex(z);
}

// A parametric graph takes the name from its x list alone, and that name also labels the values
// used for y. Without a list the name is empty.
std::string ValueTableViewController::variableName() const {
  auto list = Model::m()->graphType() == Model::kParametricGraph ? xtarget() : target();
  return list ? list->variableNameString() : "";
}

// The editor works on the live table rather than a copy, so nothing has to be passed back when it
// closes.
void ValueTableViewController::editStartXAndDx() {
  auto editor = alloc<EditStartXAndDxTableViewController>()->initWithTarget(valueTableView());
  editor->setVariableNameString(variableName());
  if (auto nav = navigationController()) nav->pushViewControllerAnimated(editor, true);
}

NSInteger ValueTableViewController::tableViewNumberOfRowsInSection(const Ref<UITableView>&, NSInteger) {
  return customTextForRowZero() ? 1 : kRowCount;
}

CGFloat ValueTableViewController::tableViewHeightForRowAtIndexPath(const Ref<UITableView>&, const Ref<NSIndexPath>&) {
  return rowHeight();
}

CGFloat ValueTableViewController::tableViewHeightForHeaderInSection(const Ref<UITableView>&, NSInteger) {
  // One line high for parametric graphs too, although their rows grow with the number of pairs.
  return rowHeightIfNotParametric();
}

Ref<UIView> ValueTableViewController::tableViewViewForHeaderInSection(const Ref<UITableView>&, NSInteger) {
  auto table = valueTableView();
  CGFloat width = UIViewController_QVAdditions::width(self<ValueTableViewController>());
  CGFloat margin = marginForTable();
  auto header = alloc<UIView>()->initWithFrame(CGRectMake(0, 0, width, rowHeightIfNotParametric()));
  header->setBackgroundColor(UIColor::colorWithWhiteAlpha(0.5, 0.9));
  std::vector<std::string> texts;
  if (Model::m()->graphType() == Model::kParametricGraph) {
    auto x = xtarget();
    auto y = ytarget();
    // Three fixed titles however many pairs there are; the numbered names stand in the rows
    // themselves.
    texts = {x ? x->variableNameString() : "", x ? x->functionName() : "", y ? y->functionName() : ""};
  } else {
    auto list = target();
    texts.push_back(list ? list->variableNameString() : "");
    // Indices count from zero but titles from one. If the function name is f and entries 0 and 2
    // are shown, the titles read f1 and f3, matching the positions in the list rather than the
    // columns.
    if (table)
      for (NSInteger index : table->equationIndicesArray())
        texts.push_back((list ? list->functionName() : "") + std::to_string(index + 1));
  }
  int32_t columns = static_cast<int32_t>(texts.size());
  // There is at least the variable's title, so the divisor is never zero. At width 320 and margin
  // 5, three columns get 310 / 3 = 103 points in whole numbers. valueCell uses the same formula,
  // and the two must agree or the titles drift away from their values.
  CGFloat columnWidth = QVIntegerConversion::saturatingInt32(width - 2 * margin) / columns;
  for (int32_t i = 0; i < columns; ++i) {
    auto label = alloc<UILabel>()->initWithFrame(CGRectMake(margin + i * columnWidth, 1, columnWidth, labelHeight()));
    label->setTextAlignment(NSTextAlignmentCenter);
    label->setTextColor(UIColor::whiteColor());
    label->setFont(UIFont::boldSystemFontOfSize(valueTableLabelFontSize()));
    label->setBackgroundColor(UIColor::clearColor());
    label->setText(texts[i]);
    header->addSubview(label);
  }
  return header;
}

Ref<UITableViewCell> ValueTableViewController::tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                                              const Ref<NSIndexPath>& indexPath) {
  // Tested before the graph type, since a notice can apply to any type and its row has no values
  // to compute.
  if (auto notice = customTextForRowZero()) return noticeCell(tableView, *notice);
  NSInteger row = indexPath ? indexPath->row() : 0;
  if (Model::m()->graphType() == Model::kParametricGraph) return parametricValueCell(tableView, row);
  return valueCell(tableView, row);
}

// Makes a new cell each time and leaves the table's reuse queue alone, so a notice never lands in
// a cell with value columns.
Ref<UITableViewCell> ValueTableViewController::noticeCell(const Ref<UITableView>&, const std::string& notice) {
  auto cell = alloc<QVTableViewCell>()->initWithReuseIdentifier("");
  cell->textLabel()->setText(notice);
  cell->textLabel()->setFont(UIFont::systemFontOfSize(kNoticeFontSize));
  // The notices are whole sentences, so the text shrinks to fit the row's width.
  cell->textLabel()->setAdjustsFontSizeToFitWidth(true);
  return cell;
}

Ref<UITableViewCell> ValueTableViewController::valueCell(const Ref<UITableView>& tableView, NSInteger row) {
  // Nothing in the queue leaves the cell null. The new cell carries the same identifier, so it can
  // be found here later.
  auto cell = cast<ValueCell>(tableView->dequeueReusableCellWithIdentifier(ValueCell::kReuseIdentifier));
  if (!cell) cell = alloc<ValueCell>()->init();
  auto table = valueTableView();
  if (!table) return cell;
  const auto& equations = table->equationsArray();
  const auto& indices = table->equationIndicesArray();
  // A reused cell may date from a time with another number of equations. The extra label is for
  // the variable, so labels[0] exists even when there are no equations.
  cell->setLabelCount(equations.size() + 1);
  CGFloat width = UIViewController_QVAdditions::width(self<ValueTableViewController>());
  CGFloat margin = marginForTable();
  // The count is cast to a signed type before dividing. With an unsigned divisor, a width smaller
  // than both margins would turn from a negative number into a huge one.
  CGFloat columnWidth =
      QVIntegerConversion::saturatingInt32(width - 2 * margin) / static_cast<int32_t>(equations.size() + 1);
  // With the default start -10 and step 1, row 3 stands for -7.
  double v = table->variableValueAtRow(row);
  const auto& labels = cell->labelArray();
  for (size_t j = 0; j < labels.size(); ++j)
    labels[j]->setFrame(CGRectMake(margin + static_cast<CGFloat>(j) * columnWidth, 1, columnWidth, labelHeight()));
  labels[0]->setText(tableDisplayStringWithComplex(ComplexDouble(v, 0)));
  for (size_t j = 0; j < equations.size(); ++j) {
    // Equation j goes into label j + 1, because label 0 holds the variable. The colour comes from
    // the list position, so a blank entry does not shift the colours of those after it.
    labels[j + 1]->setText(tableDisplayStringWithComplex(valueAt(equations[j], v)));
    labels[j + 1]->setTextColor(colorOfIndex(indices[j]));
  }
  return cell;
}

Ref<UITableViewCell> ValueTableViewController::parametricValueCell(const Ref<UITableView>& tableView, NSInteger row) {
  auto cell =
      cast<ParametricValueCell>(tableView->dequeueReusableCellWithIdentifier(ParametricValueCell::kReuseIdentifier));
  if (!cell) cell = alloc<ParametricValueCell>()->initWithReuseIdentifier(ParametricValueCell::kReuseIdentifier);
  auto table = valueTableView();
  if (!table) return cell;
  const auto& xs = table->xEquationsArray();
  const auto& ys = table->yEquationsArray();
  const auto& indices = table->equationIndicesArray();
  ParametricValueGeometry geometry{marginForTable(), leftLabelWidth(), labelHeight(),
                                   UIViewController_QVAdditions::width(self<ValueTableViewController>())};
  // Has to come before the texts: it creates the t labels and brings the four label arrays to the
  // number of pairs, which the loop below indexes without checking.
  cell->layOutLabels(xs.size(), geometry, valueTableLabelFont());
  double t = table->variableValueAtRow(row);
  cell->tNameLabel()->setText(variableName() + " = ");
  cell->tLabel()->setText(tableDisplayStringWithComplex(ComplexDouble(t, 0)));
  auto x = xtarget();
  auto y = ytarget();
  for (size_t c = 0; c < xs.size(); ++c) {
    // c counts the shown pairs, while index is the pair's place in the lists. If pair 0 is blank,
    // the first line has c = 0 but takes its names and colour from index 1.
    NSInteger index = indices[c];
    cell->xNameLabelArray()[c]->setText(nameOf(x, index) + "=");
    cell->xLabelArray()[c]->setText(tableDisplayStringWithComplex(valueAt(xs[c], t)));
    cell->yNameLabelArray()[c]->setText(nameOf(y, index) + "=");
    cell->yLabelArray()[c]->setText(tableDisplayStringWithComplex(valueAt(ys[c], t)));
    for (const auto& label :
         {cell->xNameLabelArray()[c], cell->xLabelArray()[c], cell->yNameLabelArray()[c], cell->yLabelArray()[c]})
      label->setTextColor(colorOfIndex(index));
  }
  return cell;
}

Ref<NSIndexPath> ValueTableViewController::tableViewWillSelectRowAtIndexPath(const Ref<UITableView>&,
                                                                             const Ref<NSIndexPath>& indexPath) {
  // A null path tells the table to refuse the selection, so tapping the notice opens no row
  // screen.
  return customTextForRowZero() ? nullptr : indexPath;
}

void ValueTableViewController::tableViewDidSelectRowAtIndexPath(const Ref<UITableView>&,
                                                                const Ref<NSIndexPath>& indexPath) {
  auto table = valueTableView();
  auto nav = navigationController();
  if (!table || !nav) return;
  // Worked out again from the row number instead of read from the cell, whose text is already
  // formatted. A null path counts as row 0.
  double v = table->variableValueAtRow(indexPath ? indexPath->row() : 0);
  auto screen = alloc<RowSelectedViewController>()->init();
  // Lines appear in the order they are added. A null colour leaves the label's default, which sets
  // the variable's line apart from the coloured values.
  auto addLine = [&](const std::string& text, const Ref<UIColor>& color) {
    auto label = alloc<UILabel>()->init();
    label->setText(text);
    if (color) label->setTextColor(color);
    screen->addLabel(label);
  };
  std::string value = tableDisplayStringWithComplex(ComplexDouble(v, 0));
  const auto& indices = table->equationIndicesArray();
  if (Model::m()->graphType() == Model::kParametricGraph) {
    addLine(variableName() + "       = " + value, nullptr);
    auto x = xtarget();
    auto y = ytarget();
    // Each pair adds its x line and then its y line in the same colour, so two pairs give five
    // lines with the variable's.
    for (size_t c = 0; c < table->xEquationsArray().size(); ++c) {
      addLine(nameOf(x, indices[c]) + " = " + tableDisplayStringWithComplex(valueAt(table->xEquationsArray()[c], v)),
              colorOfIndex(indices[c]));
      addLine(nameOf(y, indices[c]) + " = " + tableDisplayStringWithComplex(valueAt(table->yEquationsArray()[c], v)),
              colorOfIndex(indices[c]));
    }
  } else {
    addLine(variableName() + "      = " + value, nullptr);
    auto list = target();
    for (size_t j = 0; j < table->equationsArray().size(); ++j)
      addLine(nameOf(list, indices[j]) + " = " + tableDisplayStringWithComplex(valueAt(table->equationsArray()[j], v)),
              colorOfIndex(indices[j]));
  }
  // Pushed last, because the screen places its labels as it appears and a line added afterwards
  // would not be shown.
  nav->pushViewControllerAnimated(screen, true);
}
