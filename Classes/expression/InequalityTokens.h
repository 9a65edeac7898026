#pragma once
// The editable, archived form of one inequality in x and y: a left and a right editable expression
// with a sign between them, edited through the input protocol with one cursor over the left tokens,
// the sign and the right tokens. It caches the inequality as a two-input comparison node, or as the
// polynomial in x and y that tests points quickly when both sides are polynomials.
//
// The combined sequence is the left tokens, one sign token, then the right tokens. With L the
// left side's element count, positions 0…L are the left side's, and L + 1… the right side's.

#include <cstdint>
#include <string>

#include "Classes/expression/QVInputProtocol.h"
#include "Platform/Foundation/NSObject.h"
#include "QVLibrary/Classes/layout/QVSizer.h"

class Expression;
class ExpressionWithTokenArray;
class Token;

class InequalityTokens : public NSObject, public QVInputProtocol, public QVSizable {
  NS_CLASS(InequalityTokens, NSObject)

  // The signs by type: 0 "≥", 1 ">", 2 "≤", 3 "<".
  static constexpr int32_t kTypeCount = 4;

  Ref<InequalityTokens> initWithLeftRightType(const Ref<ExpressionWithTokenArray>& left,
                                              const Ref<ExpressionWithTokenArray>& right, int32_t type);
  // Two empty sides and "≥".
  Ref<InequalityTokens> init();

  bool respondsToCopy() const override { return true; }
  bool respondsToMutableCopy() const override { return true; }
  Ref<NSObject> copy() const override;
  Ref<NSObject> mutableCopy() const override { return copy(); }
  Ref<InequalityTokens> copyInequality() const;

  const Ref<ExpressionWithTokenArray>& leftSide() const { return leftSide_; }
  const Ref<ExpressionWithTokenArray>& rightSide() const { return rightSide_; }
  int32_t inequalityType() const { return inequalityType_; }

  // --- The sign ---
  static Ref<Token> tokenWithInequalityType(int32_t type);
  Ref<Token> inequalityTypeAsToken() const;
  // The index of the token's text among the four signs; any other text reports and gives 0.
  static int32_t inequalityTypeWithToken(const Ref<Token>& token);
  // Replaces the sign and puts the cursor just after it.
  void setInequalityTypeWithToken(const Ref<Token>& token);
  // The two-input comparison code of a type: 18 + type; any other value reports and gives 0.
  static int32_t bivarFunctionTypeWithInequalityType(int32_t type);

  // --- The expression ---
  // The comparison node or its polynomial; nil while a side is empty or has no parse.
  Ref<Expression> expression() override;
  void clearCache();
  bool hasBeenCheckedForPolynomial() const { return hasBeenCheckedForPolynomial_; }
  bool isEmpty() const;

  // --- The token list, over the combined sequence ---
  Ref<NSMutableArray> tokenArray() override { return combinedTokenArray(); }
  Ref<NSMutableArray> copyTokenArray() override { return combinedTokenArray(); }
  Ref<NSMutableArray> combinedTokenArray() const;
  Ref<NSMutableArray> copyTokenArrayWithNumbersCombined() override;
  std::string toInputDisplayString() const override;
  Ref<NSAttributedString> attributedInputDisplayStringValue() const override;
  bool needsRightParens() override;
  NSInteger count() override;
  void reset() override;
  // Removes a side's element (the sign's index reports and removes nothing) and drops the cache.
  void removeTokenAtIndex(NSInteger index) override;
  // Not offered: reports and does nothing.
  void insertTokenAtIndex(const Ref<NSObject>& element, NSInteger index) override;
  // The display text with the cursor token "_" at the cursor; none when the cursor is at the end.
  std::string displayStringWithCursor();

  // --- The input protocol ---
  NSInteger countForCursor() override;
  void insertToken(const Ref<NSObject>& element) override;
  void insertTokenArray(const Ref<NSArray>& elements) override;
  bool qvDeleteBackward() override;
  bool moveCursorTo(NSInteger position) override;
  bool moveCursor(NSInteger offset) override;
  NSInteger cursorIndexWithinTokenArray() override;
  Ref<NSObject> objectLeftOfCursor() override;
  std::string beforeCursorString() override;
  NSInteger cursorIndexWithinDisplayString() override;
  NSInteger cursorIndexForStringIndex(double stringIndex) override;
  int32_t cursorPosition() const override { return cursorPosition_; }
  // Stores the value as given.
  void setCursorPosition(int32_t position) override { cursorPosition_ = position; }
  // Keys cannot be programmed from an inequality.
  int programmabilityState() override { return 0; }

  // Sizing: a new one-line entry sizer on every call (the layout code installs it).
  Ref<QVSizer> makeSizer() override;

  // --- Archive: the sides and the type; the cursor is not kept ---
  bool supportsCoding() const override { return true; }
  void encodeWithCoder(NSCoder& coder) const override;
  Ref<NSObject> initWithCoder(NSCoder& coder) override;

 private:
  NSInteger leftCount() const;
  // The side the cursor is in, with its own cursor set from the inequality's.
  Ref<ExpressionWithTokenArray> sideUnderCursor();
  void copyIvarsFrom(const InequalityTokens& other);

  Ref<ExpressionWithTokenArray> leftSide_;
  Ref<ExpressionWithTokenArray> rightSide_;
  int32_t inequalityType_ = 0;
  int32_t cursorPosition_ = 0;
  Ref<Expression> inequality_;
  bool hasBeenCheckedForPolynomial_ = false;
};
