#pragma once
// The manager of a calculator's display table (the history here, the matrix calculator's history
// elsewhere): a calculator style sheet, and no tip rows unless a subclass shows them.

#include "QVLibrary/Classes/foundation/QVTableViewManager.h"

class CalculatorTableViewManager : public QVTableViewManager {
  NS_CLASS(CalculatorTableViewManager, QVTableViewManager)
 public:
  Ref<QVStyleSheet> createStyleSheet() override;
  // The tip rows above the list; a row number minus these indexes the list.
  virtual NSInteger nTipCells() const { return 0; }
};
