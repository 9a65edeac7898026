/*
 * Only the first character after the white space decides, so "10" and "Tuesday" read as yes and
 * "on" as no.
 */
#include "QVLibrary/Classes/layout/QVBooleanText.h"

namespace QVBooleanText {

bool readBoolean(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r'))) ++at;
  if (at >= text.size()) return false;
  const char c = text[at];
  return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
}

}  // namespace QVBooleanText
