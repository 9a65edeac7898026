#pragma once
// printf-style formatting in the C locale, whatever the user's locale, with "%@" writing an object's
// description. The arguments are typed: each one is captured with its kind, so a conversion that does
// not match its argument is converted sensibly (and reported to standard error) instead of reading
// the wrong bytes.
//
// Conversions: d i u x X o c C s @ f F e E g G a A p %, the flags "-+ 0#", a width and a precision
// (either may be "*", taken from an integer argument) and the length modifiers hh h l ll q z t j L.
// Widths and precisions of "%s" and "%@" count UTF-16 code units. "%n" writes nothing.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Platform/Foundation/NSObject.h"

struct NSFormatArgument {
  enum class Kind { Signed, Unsigned, Double, Text, Object, Pointer };
  Kind kind = Kind::Signed;
  bool wide = false;  // a 64-bit integer
  long long integer = 0;
  unsigned long long unsignedInteger = 0;
  double real = 0;
  std::string_view text;
  bool nullText = false;
  const NSObject* object = nullptr;
  const void* pointer = nullptr;
};

namespace orbitrix_detail {

template <class T>
NSFormatArgument formatArgument(const T& value) {
  using V = std::decay_t<T>;
  NSFormatArgument a;
  if constexpr (std::is_same_v<V, bool>) {
    a.kind = NSFormatArgument::Kind::Signed;
    a.integer = value ? 1 : 0;
  } else if constexpr (std::is_enum_v<V>) {
    return formatArgument(static_cast<std::underlying_type_t<V>>(value));
  } else if constexpr (std::is_integral_v<V> && std::is_signed_v<V>) {
    a.kind = NSFormatArgument::Kind::Signed;
    a.wide = sizeof(V) > 4;
    a.integer = value;
  } else if constexpr (std::is_integral_v<V>) {
    a.kind = NSFormatArgument::Kind::Unsigned;
    a.wide = sizeof(V) > 4;
    a.unsignedInteger = value;
  } else if constexpr (std::is_floating_point_v<V>) {
    a.kind = NSFormatArgument::Kind::Double;
    a.real = static_cast<double>(value);
  } else if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, std::string_view>) {
    a.kind = NSFormatArgument::Kind::Text;
    a.text = value;
  } else if constexpr (std::is_same_v<V, const char*> || std::is_same_v<V, char*>) {
    a.kind = NSFormatArgument::Kind::Text;
    if (value)
      a.text = value;
    else
      a.nullText = true;
  } else if constexpr (std::is_same_v<V, std::nullptr_t>) {
    a.kind = NSFormatArgument::Kind::Object;
  } else if constexpr (std::is_pointer_v<V> &&
                       std::is_base_of_v<NSObject, std::remove_cv_t<std::remove_pointer_t<V>>>) {
    a.kind = NSFormatArgument::Kind::Object;
    a.object = value;
  } else if constexpr (std::is_pointer_v<V>) {
    a.kind = NSFormatArgument::Kind::Pointer;
    a.pointer = static_cast<const void*>(value);
  } else if constexpr (requires { value.get(); } &&
                       std::is_base_of_v<NSObject, std::remove_cv_t<typename V::element_type>>) {
    a.kind = NSFormatArgument::Kind::Object;
    a.object = value.get();
  } else {
    static_assert(sizeof(V) == 0, "NSStringWithFormat: an argument of a type it cannot format");
  }
  return a;
}

// A character array (a string literal) decays to const char*.
template <std::size_t N>
NSFormatArgument formatArgument(const char (&value)[N]) {
  return formatArgument(static_cast<const char*>(value));
}

}  // namespace orbitrix_detail

std::string NSStringWithFormatArguments(std::string_view format, const std::vector<NSFormatArgument>& arguments);

template <class... Args>
std::string NSStringWithFormat(std::string_view format, const Args&... args) {
  return NSStringWithFormatArguments(format, {orbitrix_detail::formatArgument(args)...});
}
