#pragma once
// The tokens of one entry, an attribute dictionary, and the expression parsed from them. The parse
// is cached: `expression` answers the very same object until the owner clears the cache, which
// the recursion checks rely on (they compare identity).

#include <string>

#include "Classes/expression/ExpressionProtocol.h"
#include "Classes/expression/HXAttributesProtocol.h"
#include "Platform/Foundation/NSObject.h"

class NSMutableArray;
class NSArray;
class Token;

class TokenList : public NSObject, public HXAttributeHolder, public ExpressionProtocol, public ToDisplayString {
  NS_CLASS(TokenList, NSObject)
 public:
  Ref<TokenList> init();
  // Keeps the given array itself (no copy) and the given attributes (may be nil).
  Ref<TokenList> initWithTokenArrayAttributes(const Ref<NSMutableArray>& tokenArray,
                                              const Ref<NSMutableDictionary>& attributes);
  Ref<TokenList> initWithTokenArray(const Ref<NSMutableArray>& tokenArray);

  // Items are Tokens, NamedExpressions, Expressions, or plain strings from old archives.
  Ref<NSMutableArray> tokenArray();
  void setTokenArray(const Ref<NSMutableArray>& tokenArray);

  long count();
  Ref<NSObject> tokenAtIndex(long index);
  void insertTokenAtIndex(const Ref<NSObject>& token, long index);
  void insertTokensAtIndex(const Ref<NSArray>& tokens, long index);
  void removeTokenAtIndex(long index);
  Ref<NSArray> copyTokenArray();
  Ref<NSMutableArray> copyTokenArrayWithNumbersCombined();
  // A new empty array, then clearCache.
  void reset();
  // Keeps only the last lone "sig" token.
  void cleanup();

  Ref<Expression> expression() override;
  void setExpression(const Ref<Expression>& expression) { expression_ = expression; }
  void clearExpression() { expression_ = nullptr; }
  void clearCache() { expression_ = nullptr; }
  Ref<Expression> existingExpression() const { return expression_; }

  std::string toInputDisplayString() const override;
  Ref<NSAttributedString> attributedInputDisplayStringValue() const override;
  bool needsRightParens();

  bool supportsCoding() const override { return true; }
  void encodeWithCoder(NSCoder& coder) const override;
  Ref<NSObject> initWithCoder(NSCoder& coder) override;

 private:
  mutable Ref<NSMutableArray> tokenArray_;
  Ref<Expression> expression_;
};
