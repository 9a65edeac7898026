/*
 * Turns the expression lists chosen for the current graph type into compact arrays from which the
 * rows are drawn. Blank entries are skipped, and a parallel array keeps each kept entry's position
 * in its list, which callers need for names and colours. The lists are held weakly, and a missing
 * one leaves the arrays empty.
 */
#include "Classes/graphing/table/ValueTableView.h"

#include <algorithm>

#include "Classes/calculator/Model.h"
#include "Classes/expression/Expression.h"
#include "Classes/expression/ExpressionList.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSDeclaredProperty.h"

NS_REGISTER_CLASS(ValueTableView);
// The start and step editor binds these by key.
NS_REGISTER_PROPERTY_ACCESSORS(ValueTableView, startX, &ValueTableView::startX, &ValueTableView::setStartX);
NS_REGISTER_PROPERTY_ACCESSORS(ValueTableView, dx, &ValueTableView::dx, &ValueTableView::setDx);

Ref<ValueTableView> ValueTableView::initWithFrameStyle(CGRect frame, UITableViewStyle style) {
  if (!super::initWithFrameStyle(frame, style)) return nullptr;
  loadStartXAndDx();
  return self<ValueTableView>();
}

void ValueTableView::loadStartXAndDx() {
  startX_ = -10;
  dx_ = 1;
}

// All arrays are emptied before the lists are checked, so an early return leaves nothing stale.
// With entries 0 and 2 filled and 1 blank, the arrays hold two equations and the indices 0 and 2.
void ValueTableView::loadEquations() {
  equationsArray_.clear();
  equationIndicesArray_.clear();
  xEquationsArray_.clear();
  yEquationsArray_.clear();
  if (Model::m()->graphType() == Model::kParametricGraph) {
    auto x = xtarget();
    auto y = ytarget();
    if (!x || !y) return;
    // Entries past the end of the shorter list have no partner to form a pair with.
    NSInteger pairs = std::min(x->nExpressions(), y->nExpressions());
    for (NSInteger i = 0; i < pairs; ++i) {
      if (!x->nonemptyExpressionAtIndex(i) || !y->nonemptyExpressionAtIndex(i)) continue;
      xEquationsArray_.push_back(x->expression(i));
      yEquationsArray_.push_back(y->expression(i));
      equationIndicesArray_.push_back(i);
    }
    return;
  }
  auto list = target();
  if (!list) return;
  // Entries from the fifth on never appear in the table.
  NSInteger n = std::min(list->nExpressions(), kMaxOneVariableEquations);
  for (NSInteger i = 0; i < n; ++i) {
    if (!list->nonemptyExpressionAtIndex(i)) continue;
    equationsArray_.push_back(list->expression(i));
    equationIndicesArray_.push_back(i);
  }
}

void ValueTableView::reloadData() {
  // Row heights, the header and the cells are worked out from these arrays, so they must be
  // current before the rows are read again.
  loadEquations();
  super::reloadData();
}
