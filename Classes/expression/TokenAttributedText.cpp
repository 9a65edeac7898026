#include "Classes/expression/TokenAttributedText.h"

namespace TokenAttributedText {

// The attributed-string class arrives with the text-drawing layer; until then there is no
// attributed form and callers fall back to the plain texts.
Ref<NSAttributedString> plain(const std::string&) { return nullptr; }

Ref<NSAttributedString> withUnderlinedCharacter(const std::string&, long) { return nullptr; }

long significantDigitIndex(const std::string& text, int sigFigs) {
  long counted = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ',' || c == '-' || c == '.') continue;
    if (c < '0' || c > '9') break;
    if (c != '0' || counted > 0) ++counted;
    if (counted > 0 && counted == sigFigs) return static_cast<long>(i);
  }
  return -1;
}

}  // namespace TokenAttributedText
