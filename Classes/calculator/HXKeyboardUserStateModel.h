#pragma once
// The programmable keys of the main keyboard: the user may give "+", "*", "/" and "^" a second
// meaning, a token the entry can hold. It keeps those meanings (archived with the application
// model) and the temporary define state: 1 while the next key press picks the key to define.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Classes/calculator/Model.h"
#include "Platform/Foundation/NSDictionary.h"

class HXKeyboardUserStateModel : public NSObject, public KeyboardUserState {
  NS_CLASS(HXKeyboardUserStateModel, NSObject)
 public:
  // The keys that can take a second meaning.
  static const std::vector<std::string>& programmableKeyTitles();
  // The application model's, when it is one of these.
  static Ref<HXKeyboardUserStateModel> mainModel();

  Ref<HXKeyboardUserStateModel> init();

  bool programmingEnabled() const override { return programmingEnabled_; }
  void setProgrammingEnabled(bool on) { programmingEnabled_ = on; }
  // Key title to Token; made empty on first use.
  Ref<NSMutableDictionary> userDefinedSecondaryButtonTokenDictionary();
  void setUserDefinedSecondaryButtonTokenDictionary(const Ref<NSMutableDictionary>& d) { dictionary_ = d; }
  // The token being given to a key in the define state (a copy of the one left of the cursor).
  Ref<NSObject> definingToken() const { return definingToken_; }
  void setDefiningToken(const Ref<NSObject>& token) { definingToken_ = token; }
  // 0 normal, 1 defining a key.
  int32_t keyboardTemporaryState() const { return keyboardTemporaryState_; }
  void setKeyboardTemporaryState(int32_t state) { keyboardTemporaryState_ = state; }

  // With the setting off every query answers empty or none; the meanings stay stored.
  std::vector<std::string> buttonTitlesEligibleForUserSecondaryTitle() const;
  // The titles whose stored meaning is a token with text, in the dictionary's order.
  std::vector<std::string> buttonTitlesWithCurrentUserSecondaryTitle() const;
  bool isEmpty() const override;
  // The stored token's key text (its commas kept); none when nothing is stored.
  std::optional<std::string> secondaryParamTextForKeyWithTitle(const std::string& title) const;
  // The short form shown as the key's second title: the key text without its commas, as the entry
  // shows it, cut to three characters ("sin(" shows as "sin", "ln(" as "ln").
  std::optional<std::string> secondaryDisplayTextForKeyWithTitle(const std::string& title) const;
  // Stores the token under the title, or removes the title's meaning for none.
  void setSecondaryTokenForKeyWithTitle(const Ref<NSObject>& token, const std::string& title);

  // Archived: the meanings and the setting; the define state starts at 0 after every read.
  bool supportsCoding() const override { return true; }
  void encodeWithCoder(NSCoder& coder) const override;
  Ref<NSObject> initWithCoder(NSCoder& coder) override;

 private:
  Ref<NSObject> storedObjectForTitle(const std::string& title) const;

  bool programmingEnabled_ = false;
  Ref<NSMutableDictionary> dictionary_;
  Ref<NSObject> definingToken_;
  int32_t keyboardTemporaryState_ = 0;
};

inline bool keyboardStateIsNormal(int32_t state) { return state == 0; }
