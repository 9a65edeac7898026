#pragma once
// The table of values' own table: the start and step of the variable (kept only as long as the
// view lives), the lists it reads, and the equations parsed from them at every reload. A
// one-variable graph shows the non-empty ones among the first four entries of its list; a
// parametric graph every pair whose x and y are both non-empty.

#include <vector>

#include "Platform/UIKit/UITableView.h"

class Expression;
class ExpressionList;

class ValueTableView : public UITableView {
  NS_CLASS(ValueTableView, UITableView)
 public:
  static constexpr NSInteger kMaxOneVariableEquations = 4;

  Ref<ValueTableView> initWithFrameStyle(CGRect frame, UITableViewStyle style);

  double startX() const { return startX_; }
  void setStartX(double x) { startX_ = x; }
  double dx() const { return dx_; }
  void setDx(double dx) { dx_ = dx; }
  // −10 and 1.
  void loadStartXAndDx();

  Ref<ExpressionList> target() const { return target_.lock(); }
  void setTarget(const Ref<ExpressionList>& list) { target_ = list; }
  Ref<ExpressionList> xtarget() const { return xtarget_.lock(); }
  void setXtarget(const Ref<ExpressionList>& list) { xtarget_ = list; }
  Ref<ExpressionList> ytarget() const { return ytarget_.lock(); }
  void setYtarget(const Ref<ExpressionList>& list) { ytarget_ = list; }

  const std::vector<Ref<Expression>>& equationsArray() const { return equationsArray_; }
  const std::vector<NSInteger>& equationIndicesArray() const { return equationIndicesArray_; }
  const std::vector<Ref<Expression>>& xEquationsArray() const { return xEquationsArray_; }
  const std::vector<Ref<Expression>>& yEquationsArray() const { return yEquationsArray_; }

  // The variable's value in a row: start + row × step.
  double variableValueAtRow(NSInteger row) const { return startX_ + static_cast<double>(row) * dx_; }

  void loadEquations();
  // The equations first, then the rows. Callers reach it through this class: the platform's own
  // reload only re-reads the rows of what was loaded.
  void reloadData();

 private:
  double startX_ = -10;
  double dx_ = 1;
  Weak<ExpressionList> target_;
  Weak<ExpressionList> xtarget_;
  Weak<ExpressionList> ytarget_;
  std::vector<Ref<Expression>> equationsArray_;
  std::vector<NSInteger> equationIndicesArray_;
  std::vector<Ref<Expression>> xEquationsArray_;
  std::vector<Ref<Expression>> yEquationsArray_;
};
