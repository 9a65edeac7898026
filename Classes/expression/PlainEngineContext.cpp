/*
 * Starts the context on two fresh lists, with the constants list also serving as constantNames_,
 * so constants_ has to be declared, and thus initialised, before it.
 */
#include "Classes/expression/PlainEngineContext.h"

#include "Classes/expression/ExpressionList.h"
#include "Classes/expression/KeyboardUserState.h"
#include "Classes/expression/NamedExpressionList.h"

PlainEngineContext::PlainEngineContext()
    : equations_(ExpressionList::newFunctionEquationsList()),
      constants_(NamedExpressionList::newUserConstantsList()),
      constantNames_(constants_) {}

std::shared_ptr<ExpressionListNaming> PlainEngineContext::constantNames() const { return constantNames_; }
