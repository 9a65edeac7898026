#pragma once
// One input token: its text (the internal representation) and an optional attribute dictionary.
// A token has no kind; the parser decides what it is from its text.

#include <string>

#include "Classes/expression/ExpressionProtocol.h"
#include "Classes/expression/HXAttributesProtocol.h"
#include "Platform/Foundation/NSObject.h"

class NSMutableArray;
class NSAttributedString;

class Token : public NSObject, public HXAttributeHolder, public ToDisplayString {
  NS_CLASS(Token, NSObject)
 public:
  Ref<Token> initWithString(const std::string& text);
  static Ref<Token> tokenWithString(const std::string& text);
  // The cursor token "_", shown in the text of inequalities.
  static Ref<Token> cursorToken();

  const std::string& internalRepresentation() const { return internalRepresentation_; }
  void setInternalRepresentation(const std::string& text) { internalRepresentation_ = text; }

  bool isUserDefinedConstant() const;
  bool isNumeric() const;
  bool isLoneSigFigMarker() const;
  bool cursorShouldIgnore() const;
  bool isEqualToToken(const Token* other) const;
  bool isEligibleForCustomKey() const;
  bool isNonempty() const;

  std::string toInputDisplayString() const override;
  Ref<NSAttributedString> attributedInputDisplayStringValue() const override;
  std::string functionListDisplayString() const;
  // The text followed by as many "," as the "commas" attribute says.
  std::string toKeypressParamText() const;

  // A key's text with its trailing commas split off into "," tokens.
  static Ref<NSMutableArray> tokenArrayWithString(const std::string& keyText);
  // A string through tokenArrayWithString, an array as a mutable copy, anything else as one item.
  static Ref<NSMutableArray> tokenArrayWithObject(const Ref<NSObject>& object);

  std::string description() const override { return internalRepresentation_; }

  bool respondsToCopy() const override { return true; }
  Ref<NSObject> copy() const override;

  bool supportsCoding() const override { return true; }
  void encodeWithCoder(NSCoder& coder) const override;
  Ref<NSObject> initWithCoder(NSCoder& coder) override;

 private:
  std::string internalRepresentation_;
};
