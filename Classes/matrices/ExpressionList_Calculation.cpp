// The calculation of one entry of an expression list, kept beside the calculations it makes.

#include "Classes/expression/Expression.h"
#include "Classes/expression/ExpressionList.h"
#include "Classes/matrices/Calculation.h"

Ref<Calculation> ExpressionList::calculationAtIndex(NSInteger i) {
  auto input = expressionAtIndex(i);
  auto output = input ? input->expressionValueWithInfoDictionary(nullptr) : nullptr;
  return alloc<Calculation>()->initWithParentInputObjectOutputObject(self<NSObject>(), input, output);
}
