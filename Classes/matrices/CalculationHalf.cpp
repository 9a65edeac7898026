/*
 * Holds one math object and archives it under at most one of two keys: an error as its text,
 * anything else as the object itself. Decoding looks for the object first and turns to the text
 * only when there is none, building a new error expression from it. With neither key the math
 * object stays null, and such a half can be encoded again.
 */
#include "Classes/matrices/CalculationHalf.h"

#include "Classes/expression/ErrorExpression.h"
#include "Classes/layout/sizers/SizerCalculationHalf.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSCoder.h"
#include "Platform/Foundation/NSKeyedArchiver.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/Foundation/NSStringFormat.h"
#include "QVLibrary/Classes/foundation/QVObjectNamer.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace {
constexpr const char* kMathObjectKey = "mathObject";
constexpr const char* kErrorStringKey = "errorString";

// Whether the object and everything it holds can be archived: tried on its own first, so that a
// part that cannot be written costs this half and not the archive it is written into.
bool archivable(const Ref<NSObject>& object) {
  // The cheap question comes first, so the trial runs only for objects that claim to support
  // coding. The trial archive is thrown away, which means an accepted object is encoded twice.
  return object->supportsCoding() && NSKeyedArchiver::archivedDataWithRootObject(object) != nullptr;
}
}  // namespace

Ref<CalculationHalf> CalculationHalf::initWithParentMathObject(const Ref<NSObject>& parent,
                                                               const Ref<NSObject>& mathObject) {
  initWithParent(parent);
  mathObject_ = mathObject;
  return self<CalculationHalf>();
}

std::string CalculationHalf::description() const {
  // In a const method shared_from_this gives a pointer to const, so the const is cast away to fit
  // the namer's argument.
  const auto name = QVObjectNamer::sharedNamer()->nameForObject(std::const_pointer_cast<NSObject>(shared_from_this()));
  return NSStringWithFormat("%@ %@", NSString::stringWithString(name), mathObject_);
}

void CalculationHalf::encodeWithCoder(NSCoder& coder) const {
  QVChild::encodeWithCoder(coder);
  if (!mathObject_) return;
  // Tested before the archiving trial, so an error is stored as text whether or not the object
  // itself could be archived.
  if (auto error = cast<ErrorExpression>(mathObject_)) {
    coder.encodeObjectForKey(NSString::stringWithString(error->errorString()), kErrorStringKey);
    return;
  }
  if (!checkCondition(archivable(mathObject_))) return;
  coder.encodeObjectForKey(mathObject_, kMathObjectKey);
}

Ref<NSObject> CalculationHalf::initWithCoder(NSCoder& coder) {
  QVChild::initWithCoder(coder);
  mathObject_ = coder.decodeObjectForKey(kMathObjectKey);
  if (!mathObject_) {
    if (auto text = coder.decodeObjectOfClassForKey<NSString>(kErrorStringKey)) {
      mathObject_ = ErrorExpression::newErrorExpressionWithString(text->string());
    }
  }
  return self<CalculationHalf>();
}

NS_REGISTER_CLASS(CalculationHalf);

Ref<QVSizer> CalculationHalf::makeSizer() { return alloc<SizerCalculationHalf>()->init(); }
