// The keyboard's tables: the layout strings, the colour classes and the key titles.
#include <algorithm>

#include "Classes/calculator/HXKeyboardUserStateModel.h"
#include "Classes/calculator/Model.h"
#include "Classes/calculator/keyboard/KeyboardView.h"
#include "Classes/expression/Token.h"
#include "Platform/Foundation/NSStringUTF16.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace {

// The search resumes after the inserted text, so a replacement that contains the searched
// character is not replaced again.
void replaceAll(std::u16string& s, char16_t from, const std::u16string& to) {
  for (size_t i = s.find(from); i != std::u16string::npos; i = s.find(from, i + to.size())) s.replace(i, 1, to);
}

// One grid of five columns: phones and the narrow tablet layout.
std::optional<std::u16string> narrowLayout(int32_t mode, int32_t which, size_t nVariables) {
  // Mode 6 ignores the number of variables. Its strings hold 34 characters, for seven rows of five
  // less the cell covered by the tall key.
  if (mode == 6) {
    if (which == 0 || which == 2) return u"←→⬅⨂S+-*/^ƒ789eN456πT123yU0.(≥>≤<=";
    if (which == 1) return u"←→eS/⬅⨂π^*ƒ789-N456+T123yU0.(≥>≤<=";
    return std::nullopt;
  }
  // The last three characters find no key.
  if (mode == 10) return u"←→⬅⨂ +-*^ℳABCDFGHIJKi12№♠♥♦(=♠♥♦";
  if (nVariables == 2) {
    if (which == 0) return u"←→⬅⨂S+-*/^ƒ789eN456πT123U0.(  xx=";
    if (which == 1) return u"←→eS/⬅⨂π^*ƒ789-N456+T123U0.(  xx=";
    if (which == 2) return u"S+-*/⬅789^⨂456π 123 0.(=";
    return std::nullopt;
  }
  // Any number of variables other than two ends up here. These strings have no "x", so a lone
  // variable gets no key of its own and shares the π key.
  std::u16string layout;
  if (which == 0)
    layout = u"←→⬅⨂S+-*/^ƒ789eN456πT123U0.(=";
  else if (which == 1)
    layout = u"←→eS/⬅⨂π^*ƒ789-N456+T123U0.(=";
  else if (which == 2)
    layout = u"S+-*/⬅789^⨂456π 123 0.(=";
  else
    return std::nullopt;
  if (mode == 11) replaceAll(layout, u'=', u"ℬ");
  if (mode == 9) replaceAll(layout, u'U', u"✐");
  return layout;
}

// Two grids side by side: the wide tablet layouts.
std::optional<std::u16string> wideLayout(int32_t mode, size_t nVariables) {
  // Modes 10 and 6 are matched before the variable count, so they have a layout even with three or
  // more variables; other modes then have none.
  if (mode == 10) return u"←→+-⬅⨂*^ℳ♠♥♦№   ABCDFGHIJKi12(=";
  if (mode == 6) return u"≥←→+->⬅⨂*/≤ƒN^S<TUxx789e456π1230.(=";
  if (nVariables == 2) return u"←→+-⬅⨂*/ƒN^STUxx789e456π1230.(=";
  if (nVariables == 1) return u"←→+-⬅⨂*/ƒN^STUix789e456π1230.(=";
  if (nVariables == 0) {
    // The blank after "i" fills the place that a variable takes in the one-variable string, which
    // keeps the keys of the right grid in position.
    std::u16string layout = u"←→+-⬅⨂*/ƒN^STUi 789e456π1230.(=";
    if (mode == 9) replaceAll(layout, u'U', u"✐");
    return layout;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::u16string> KeyboardView::rawButtonLayoutString() const {
  const int32_t geometry = keyboardGeometry();
  // A geometry outside the table gets no layout string, whereas the metrics fall back to the last
  // row for it.
  if (geometry < 0 || geometry > 4) return std::nullopt;
  if (keyboardGeometryIsWide()) return wideLayout(entering(), variables().size());
  return narrowLayout(entering(), whichKeyboard(), variables().size());
}

std::optional<std::u16string> KeyboardView::buttonLayoutString() {
  // Starts again on each call, so repeated calls do not add up, and stays 0 when there is no
  // layout.
  nVariablesWithKeys_ = 0;
  auto layout = rawButtonLayoutString();
  if (!layout) return std::nullopt;
  // In the wide layouts the back key takes the equals position; the blank finds no key.
  if (entering() == 11) replaceAll(*layout, u'=', u"ℬ ");
  const auto names = variables();
  size_t next = 0;
  // Places are filled from left to right in the order of the names: "xx" with the names a and b
  // becomes "ab". Places without a name turn blank, so the string keeps its length.
  for (auto& c : *layout) {
    if (c != u'x') continue;
    if (next < names.size()) {
      std::u16string name = NSStringUTF16::toUTF16(names[next++]);
      // A key's identifier is one UTF-16 unit, so only the first unit of the name is used.
      c = name.empty() ? u' ' : name.front();
      ++nVariablesWithKeys_;
    } else {
      c = u' ';
    }
  }
  // Replaced by blanks, not removed, so that the keys after it keep their positions.
  if (!Model::m()->iOnMainKeyboard()) std::replace(layout->begin(), layout->end(), u'i', u' ');
  return layout;
}

// The string is read as pairs, an identifier followed by its colour class: "=c" gives the equals
// key class c and so the image "buttonc". A new key character needs a pair in the string of each
// mode that shows it.
std::u16string KeyboardView::buttonTextAndColorPairingString() const {
  const int32_t mode = entering();
  if (mode == 10 || mode == 11)
    return u"/a*a-a+a^a.b0b1b2b3b4b5b6b7b8b9b=cebƒfNfTfUf⬅g⨂g←g→g(bπbSaijxjyjtjθjℳfAmBmCmDmFmGmHmImJmKm№b♠y♥y♦yℬc";
  if (mode == 7) return u"/a*a-a+a^a.b0b1b2b3b4b5b6b7b8b9b=cebƒfNfTfUf⬅g⨂g←g→g(bπhxjyj!hSa≥j>j≤j<jij";
  if (mode == 6) return u"/a*a-a+a^a.b0b1b2b3b4b5b6b7b8b9b=cebƒfNfTfUf⬅g⨂g←g→g(bπhxhyh!hSa≥j>j≤j<jij";
  std::u16string pairing = u"/a*a-a+a^a.b0b1b2b3b4b5b6b7b8b9b=cebƒfNfTfUf⬅g⨂g←g→g(bπbSaijxjyjtjθj✐j";
  // The π key that also types a variable looks like the variable keys.
  if (piButtonAlsoHasVariable()) pairing[pairing.find(u'π') + 1] = u'j';
  return pairing;
}

std::string KeyboardView::titleStringWithUnichar(char16_t identifier) {
  switch (identifier) {
    case u'←':
    case u'→':
    // The square root and arrow keys have no title because
    // foregroundImageNameForButtonWithIdentifier gives them an image.
    case u'S': return "";
    case u'⬅': return "del";
    case u'⨂': return "clr";
    case u'ƒ': return "func";
    case u'N': return "cnst";
    case u'T': return "trig";
    case u'U': return "units";
    case u'✐': return "size";
    case u'ℳ': return "op";
    case u'№': return "scal";
    case u'♠': return "def";
    case u'♥': return "help";
    case u'♦': return "done";
    case u'ℬ': return "back";
    default: return NSStringUTF16::fromUTF16(std::u16string(1, identifier));
  }
}

char16_t KeyboardView::backgroundUnicharWithTitleUnichar(char16_t identifier) const {
  auto keys = HXKeyboardUserStateModel::mainModel();
  if (keys && keys->keyboardTemporaryState() == 1) {
    // With a token to assign, the keys that may take it are marked; with none, the step is a
    // removal and the keys that now carry a secondary title are marked.
    auto token = cast<Token>(keys->definingToken());
    auto candidates = token && token->isNonempty() ? keys->buttonTitlesEligibleForUserSecondaryTitle()
                                                   : keys->buttonTitlesWithCurrentUserSecondaryTitle();
    // The comparison uses the identifier itself, not the title shown: the delete key is looked up
    // as "⬅", not "del".
    const std::string title = NSStringUTF16::fromUTF16(std::u16string(1, identifier));
    if (std::find(candidates.begin(), candidates.end(), title) != candidates.end()) return u'q';
  }
  const std::u16string pairing = buttonTextAndColorPairingString();
  // The first match counts, even on a class letter, so a letter used as both must have its pair
  // first. In modes 10 and 11, "yj" stands before "♠y" for this reason.
  const size_t at = pairing.find(identifier);
  // The second test covers a match on the last character, which has no class after it.
  if (at == std::u16string::npos || at + 1 >= pairing.size()) {
    reportErrorCondition();
    return u'a';
  }
  return pairing[at + 1];
}

std::string KeyboardView::backgroundImageNameForButtonWithIdentifier(char16_t identifier) const {
  return "button" + NSStringUTF16::fromUTF16(std::u16string(1, backgroundUnicharWithTitleUnichar(identifier)));
}

std::optional<std::string> KeyboardView::foregroundImageNameForButtonWithIdentifier(char16_t identifier) {
  switch (identifier) {
    case u'S': return "squareRootKeyForeground";
    case u'←': return "numberKeyboardArrowLeft";
    case u'→': return "numberKeyboardArrowRight";
    default: return std::nullopt;
  }
}

std::string KeyboardView::decimalButtonTitle() const {
  // The wide strings for no variable or one have a separate "i" key, so the decimal key does not
  // carry it there.
  if (keyboardGeometryIsWide()) return ".";
  return Model::m()->iOnMainKeyboard() ? ". i" : ".";
}
