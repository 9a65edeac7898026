#pragma once
// The interfaces of the objects the keyboards edit: a token list seen from outside
// (QVTokenListProtocol), the cursor operations of an editable entry (QVInputProtocol), and the
// edit menu's actions. ExpressionWithTokenArray answers all three; editable inequalities too.

#include <cstdint>
#include <string>

#include "Classes/expression/ExpressionProtocol.h"
#include "Platform/Foundation/NSObject.h"

class NSArray;
class NSMutableArray;

class QVTokenListProtocol : public ExpressionProtocol, public ToDisplayString {
 public:
  virtual void reset() = 0;
  virtual bool needsRightParens() = 0;
  virtual NSInteger count() = 0;
  virtual Ref<NSMutableArray> tokenArray() = 0;
  virtual void removeTokenAtIndex(NSInteger index) = 0;
  virtual void insertTokenAtIndex(const Ref<NSObject>& element, NSInteger index) = 0;
  virtual Ref<NSMutableArray> copyTokenArray() = 0;
  virtual Ref<NSMutableArray> copyTokenArrayWithNumbersCombined() = 0;
};

// The edit menu's actions; each is optional and does nothing unless the object offers it.
class QVUIResponderStandardEditActions {
 public:
  virtual ~QVUIResponderStandardEditActions() = default;
  virtual void cut(const Ref<NSObject>& /*sender*/) {}
  virtual void copy(const Ref<NSObject>& /*sender*/) {}
  virtual void paste(const Ref<NSObject>& /*sender*/) {}
  virtual void deleteAction(const Ref<NSObject>& /*sender*/) {}
  virtual void select(const Ref<NSObject>& /*sender*/) {}
  virtual void selectAll(const Ref<NSObject>& /*sender*/) {}
  // Whether the named action ("copy:", "cut:", ...) is offered.
  virtual bool canPerformActionWithSender(const SEL& /*action*/, const Ref<NSObject>& /*sender*/) { return false; }
};

// The cursor counts every element except the tokens it ignores (the significant-figure marker).
class QVInputProtocol : public QVTokenListProtocol, public QVUIResponderStandardEditActions {
 public:
  virtual NSInteger countForCursor() = 0;
  virtual void insertToken(const Ref<NSObject>& element) = 0;
  virtual void insertTokenArray(const Ref<NSArray>& elements) = 0;
  virtual bool moveCursor(NSInteger offset) = 0;
  virtual bool moveCursorTo(NSInteger position) = 0;
  // The cursor position nearest to a (fractional) character index of the display text.
  virtual NSInteger cursorIndexForStringIndex(double stringIndex) = 0;
  virtual bool qvDeleteBackward() = 0;
  // 0: the key-programming key does nothing here; 1: it may program the token left of the
  // cursor; 2: it may clear the programmed keys.
  virtual int programmabilityState() = 0;
  virtual Ref<NSObject> objectLeftOfCursor() = 0;
  virtual std::string beforeCursorString() = 0;
  virtual int32_t cursorPosition() const = 0;
  virtual void setCursorPosition(int32_t position) = 0;
  virtual NSInteger cursorIndexWithinTokenArray() = 0;
  virtual NSInteger cursorIndexWithinDisplayString() = 0;
};
