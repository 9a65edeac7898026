#pragma once
// The editable, archived form of one user expression: a token list, a cursor and an on/off flag.
// Every formula field edits one through the input protocol; readers get the parse the token list
// caches.
//
// The cursor counts the elements it does not ignore (every element but the "sig" marker), and is
// kept within 0 … countForCursor, "the end" being countForCursor: a position past the counted
// elements would have no element to stand before.

#include <cstdint>
#include <string>

#include "Classes/expression/QVInputProtocol.h"
#include "Platform/Foundation/NSObject.h"
#include "QVLibrary/Classes/layout/QVSizer.h"

class Expression;
class NSAttributedString;
class NSMutableDictionary;
class TokenList;

class ExpressionWithTokenArray : public NSObject, public QVInputProtocol, public QVSizable {
  NS_CLASS(ExpressionWithTokenArray, NSObject)

  // The designated initialiser: on, cursor at the end.
  Ref<ExpressionWithTokenArray> initWithTokenList(const Ref<TokenList>& tokenList);
  // Empty, cursor 0, on.
  Ref<ExpressionWithTokenArray> init();
  // A new token list over the array itself and the attributes (either may be nil).
  Ref<ExpressionWithTokenArray> initWithTokenArrayAttributes(const Ref<NSMutableArray>& tokens,
                                                             const Ref<NSMutableDictionary>& attributes);
  Ref<ExpressionWithTokenArray> initWithTokenArray(const Ref<NSMutableArray>& tokens);
  // The one token "1".
  Ref<ExpressionWithTokenArray> initOne();
  // One token per whitespace-separated piece of the text.
  Ref<ExpressionWithTokenArray> initWithString(const std::string& text);

  // A new expression over the same token objects: no attributes, on, cursor at the end.
  bool respondsToCopy() const override { return true; }
  bool respondsToMutableCopy() const override { return true; }
  Ref<NSObject> copy() const override;
  Ref<NSObject> mutableCopy() const override { return copy(); }
  Ref<ExpressionWithTokenArray> copyExpressionWithTokenArray() const;

  // --- The parse ---
  Ref<Expression> expression() override;
  Ref<Expression> expressionNilIfNotOn();
  // The parse, or a new zero when there is none or it is empty.
  Ref<Expression> expressionZeroIfEmpty();
  void clearCache();

  // --- The token list ---
  Ref<TokenList> tokenList() const { return tokenList_; }
  void setTokenList(const Ref<TokenList>& tokenList) { tokenList_ = tokenList; }
  Ref<NSMutableArray> tokenArray() override;
  NSInteger count() override;
  void reset() override;
  bool needsRightParens() override;
  Ref<NSMutableArray> copyTokenArray() override;
  Ref<NSMutableArray> copyTokenArrayWithNumbersCombined() override;
  std::string toInputDisplayString() const override;
  Ref<NSAttributedString> attributedInputDisplayStringValue() const override;
  // Removes the element at an array index; the cursor stays, the parse is dropped.
  void removeTokenAtIndex(NSInteger index) override;
  void insertTokenAtIndex(const Ref<NSObject>& element, NSInteger index) override;
  void cleanup();
  Ref<NSMutableDictionary> attributeDictionary();
  Ref<NSMutableDictionary> existingAttributeDictionary() const;
  void setAttributeDictionary(const Ref<NSMutableDictionary>& attributes);

  bool isOn() const { return isOn_; }
  void setIsOn(bool on) { isOn_ = on; }
  // The scale of the curve's line width ("graphLineWidthMultiplier"), 1 when unset.
  float graphLineWidthMultiplier() const;
  std::string description() const override;

  // Sizing: a new one-line entry sizer on every call (the layout code installs it).
  Ref<QVSizer> makeSizer() override;

  // --- The input protocol ---
  NSInteger countForCursor() override;
  NSInteger cursorIndexWithinTokenArray() override;
  int32_t cursorPosition() const override { return cursorPosition_; }
  // Stores the value as given.
  void setCursorPosition(int32_t position) override { cursorPosition_ = position; }
  void insertToken(const Ref<NSObject>& element) override;
  void insertTokenArray(const Ref<NSArray>& elements) override;
  bool qvDeleteBackward() override;
  bool moveCursorTo(NSInteger position) override;
  bool moveCursor(NSInteger offset) override;
  Ref<NSObject> objectLeftOfCursor() override;
  std::string beforeCursorString() override;
  NSInteger cursorIndexWithinDisplayString() override;
  NSInteger cursorIndexForStringIndex(double stringIndex) override;
  int programmabilityState() override;

  // --- The edit menu ---
  bool canPerformActionWithSender(const SEL& action, const Ref<NSObject>& sender) override;
  void copy(const Ref<NSObject>& sender) override;
  void cut(const Ref<NSObject>& sender) override;
  void paste(const Ref<NSObject>& sender) override;
  void select(const Ref<NSObject>&) override {}

  // --- Archive ---
  bool supportsCoding() const override { return true; }
  void encodeWithCoder(NSCoder& coder) const override;
  Ref<NSObject> initWithCoder(NSCoder& coder) override;

 private:
  void initFromOldDataWithCoder(NSCoder& coder);
  // The number of counted elements before an array index.
  NSInteger countedElementsBefore(NSInteger arrayIndex);
  // The clamp of every placement of the cursor.
  int32_t clampedCursor(NSInteger position);

  Ref<TokenList> tokenList_;
  int32_t cursorPosition_ = 0;
  bool isOn_ = true;
};
