/*
 * Builds the text of nested collections by recursion. ofList writes the brackets and the
 * indentation and asks ofElement for each item; ofElement passes arrays, dictionaries and sets to
 * their own descriptionAtLevel, and sends the description of other objects through quotedIfNeeded.
 */
#include "Platform/Foundation/NSCollectionDescription.h"

#include <cstdio>

#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSSet.h"
#include "Platform/Foundation/NSStringUTF16.h"

namespace NSCollectionDescription {

std::string indentation(unsigned level) { return std::string(4 * static_cast<std::size_t>(level), ' '); }

std::string ofList(const std::vector<Ref<NSObject>>& elements, unsigned level, const char* open, const char* close) {
  const std::string indent = indentation(level);
  std::string text = std::string(open) + "\n";
  for (std::size_t i = 0; i < elements.size(); ++i) {
    // The element's first line is indented here, so its own text must start without indentation;
    // level + 1 serves its later lines. At level 1 the elements sit eight spaces in and the
    // closing bracket four.
    text += indent + "    " + ofElement(elements[i].get(), level + 1);
    text += i + 1 < elements.size() ? ",\n" : "\n";
  }
  return text + indent + close;
}

std::string ofElement(const NSObject* object, unsigned level) {
  if (!object) return "(null)";
  if (const auto* array = dynamic_cast<const NSArray*>(object)) return array->descriptionAtLevel(level);
  if (const auto* dictionary = dynamic_cast<const NSDictionary*>(object)) return dictionary->descriptionAtLevel(level);
  if (const auto* set = dynamic_cast<const NSSet*>(object)) return set->descriptionAtLevel(level);
  return quotedIfNeeded(object->description());
}

std::string quotedIfNeeded(const std::string& text) {
  // Tested byte by byte, so a UTF-8 sequence beyond ASCII fails and forces the quotes.
  const auto plain = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("_$+/:.-").find(c) != std::string_view::npos;
  };
  bool bare = !text.empty();
  for (char c : text) bare = bare && plain(c);
  if (bare) return text;
  std::string quoted = "\"";
  for (const char16_t unit : NSStringUTF16::toUTF16(text)) {
    switch (unit) {
      case u'"': quoted += "\\\""; break;
      case u'\\': quoted += "\\\\"; break;
      case u'\n': quoted += "\\n"; break;
      case u'\t': quoted += "\\t"; break;
      default:
        if (unit < 0x80) {
          quoted += static_cast<char>(unit);
        } else {
          // A character beyond U+FFFF is two UTF-16 units and so gives two escapes. Six characters
          // and the terminator fit in the eight bytes.
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\U%04x", static_cast<unsigned>(unit));
          quoted += escape;
        }
    }
  }
  return quoted + "\"";
}

}  // namespace NSCollectionDescription
