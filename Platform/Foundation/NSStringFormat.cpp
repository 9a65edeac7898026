/*
 * Expands a printf-style format against a list of typed arguments. One pass copies plain text to
 * the output and parses each conversion into flags, width, precision and length, then hands it to
 * a writer chosen by the conversion letter. Numbers and pointers go through snprintf with a
 * rebuilt directive, while text and characters are padded here because their width counts UTF-16
 * units, not bytes. Arguments are taken strictly in order through one shared counter, which "*"
 * widths and precisions also advance. Mismatches are reported to standard error and formatting
 * carries on.
 */
#include "Platform/Foundation/NSStringFormat.h"

#include <algorithm>
#include <cstdio>

#include "Platform/Foundation/NSNumberText.h"
#include "Platform/Foundation/NSStringUTF16.h"

namespace {

using Kind = NSFormatArgument::Kind;

// One parsed conversion. A width or precision of -1 means none was given, which differs from 0:
// "%.0f" rounds to an integer, while "%f" keeps printf's default of six decimals.
struct Directive {
  std::string flags;
  int width = -1;
  int precision = -1;
  std::string length;
  char conversion = 0;
};

// The format is a view without a guaranteed terminating zero, so its length is passed through
// "%.*s".
void report(std::string_view format, const char* what) {
  std::fprintf(stderr, "NSStringWithFormat(\"%.*s\"): %s\n", static_cast<int>(format.size()), format.data(), what);
}

// Good for one run: the result is moved out and the argument counter is not reset. It only refers
// to the format and the arguments, so both must outlive it.
class Formatter {
 public:
  Formatter(std::string_view format, const std::vector<NSFormatArgument>& arguments)
      : format_(format), arguments_(arguments) {}

  std::string run() {
    // Must live for the whole loop, because snprintf takes its decimal separator from the locale
    // in force at each call.
    NSNumberText::CLocaleScope scope;
    for (std::size_t at = 0; at < format_.size();) {
      const std::size_t percent = format_.find('%', at);
      if (percent == std::string_view::npos) {
        out_.append(format_.substr(at));
        break;
      }
      out_.append(format_.substr(at, percent - at));
      // The conversion answers a position past what it consumed, so the loop always advances.
      at = conversion(percent + 1);
    }
    return std::move(out_);
  }

 private:
  // Null means the arguments ran out. The writers then add nothing, so "a%db" without arguments
  // gives "ab". Surplus arguments are not reported.
  const NSFormatArgument* next() {
    if (used_ < arguments_.size()) return &arguments_[used_++];
    report(format_, "more conversions than arguments");
    return nullptr;
  }

  // Supplies the value for a "*". It must run before the converted value is fetched: "%*d" with 5
  // and 42 takes 5 as the width, then writes 42 after three spaces.
  int integerArgument() {
    const NSFormatArgument* a = next();
    if (!a) return 0;
    switch (a->kind) {
      case Kind::Signed: return NSNumberText::saturatingInt(static_cast<double>(a->integer));
      case Kind::Unsigned: return NSNumberText::saturatingInt(static_cast<double>(a->unsignedInteger));
      case Kind::Double: return NSNumberText::saturatingInt(a->real);
      default: report(format_, "a width or precision that is not a number"); return 0;
    }
  }

  // Parses one conversion starting after its "%"; answers where the format goes on.
  std::size_t conversion(std::size_t at) {
    const std::size_t start = at - 1;
    Directive directive;
    while (at < format_.size() && std::string_view("-+ 0#'").find(format_[at]) != std::string_view::npos) {
      // The grouping flag is accepted but dropped, so "%'d" formats like "%d".
      if (format_[at] != '\'') directive.flags += format_[at];
      ++at;
    }
    if (at < format_.size() && format_[at] == '*') {
      directive.width = integerArgument();
      if (directive.width < 0) {  // a negative width means left-justified
        directive.flags += '-';
        // Negating INT32_MIN would overflow an int, so that one value becomes the largest width
        // instead.
        directive.width = directive.width == INT32_MIN ? INT32_MAX : -directive.width;
      }
      ++at;
    } else {
      directive.width = readNumber(at);
    }
    if (at < format_.size() && format_[at] == '.') {
      ++at;
      if (at < format_.size() && format_[at] == '*') {
        directive.precision = integerArgument();
        // A negative precision from an argument counts as none given, as in printf.
        if (directive.precision < 0) directive.precision = -1;
        ++at;
      } else {
        // A dot without digits means precision 0: readNumber answers -1 there and the maximum
        // lifts it to 0.
        directive.precision = std::max(0, readNumber(at));
      }
    }
    // Only "h" and "hh" change the result later. The other modifiers are just skipped, since the
    // argument already knows its own size.
    while (at < format_.size() && std::string_view("hlqztjL").find(format_[at]) != std::string_view::npos)
      directive.length += format_[at++];
    if (at >= format_.size()) {  // a lone "%" at the end stays as written
      // Copying from the percent sign keeps flags and digits already read, so a trailing "%-5"
      // comes out whole.
      out_.append(format_.substr(start));
      return at;
    }
    directive.conversion = format_[at++];
    write(directive, start, at);
    return at;
  }

  // Advances the position past the digits, or leaves it alone and answers -1 when there are none.
  int readNumber(std::size_t& at) {
    if (at >= format_.size() || format_[at] < '0' || format_[at] > '9') return -1;
    long long value = 0;
    while (at < format_.size() && format_[at] >= '0' && format_[at] <= '9') {
      // Clamping at each digit keeps the product from overflowing however many digits follow:
      // "250000" reaches 25000, then is cut to 100000.
      value = std::min(value * 10 + (format_[at] - '0'), 100000LL);  // no sane width is longer
      ++at;
    }
    return static_cast<int>(value);
  }

  void write(const Directive& directive, std::size_t start, std::size_t end) {
    switch (directive.conversion) {
      case '%': out_ += '%'; return;
      case 'd':
      case 'i': writeSigned(directive); return;
      case 'u':
      case 'x':
      case 'X':
      case 'o': writeUnsigned(directive); return;
      case 'f':
      case 'F':
      case 'e':
      case 'E':
      case 'g':
      case 'G':
      case 'a':
      case 'A': writeDouble(directive); return;
      case 'c': writeCharacter(directive, false); return;
      case 'C': writeCharacter(directive, true); return;
      case 's':
      case 'S':
      case '@': writeObjectOrText(directive); return;
      case 'p': writePointer(directive); return;
      case 'n':
        // The argument is consumed although nothing is written, so later conversions still meet
        // their own arguments.
        next();
        report(format_, "%n is not supported");
        return;
      // No argument is taken for the unknown letter itself, and the conversion appears in the
      // output as it was written.
      default: report(format_, "an unknown conversion"); out_.append(format_.substr(start, end - start));
    }
  }

  // Rebuilds a directive for snprintf. The caller passes the length that fits the value it will
  // emit, not the one from the format: "%5d" becomes "%5lld" because integers are held as long
  // long.
  std::string printfDirective(const Directive& directive, const char* length, char conversion) const {
    std::string s = "%" + directive.flags;
    if (directive.width >= 0) s += std::to_string(directive.width);
    if (directive.precision >= 0) s += "." + std::to_string(directive.precision);
    return s + length + conversion;
  }

  // The directive must match T exactly, since snprintf cannot check it. The first call only
  // measures and the second writes into a buffer of that size.
  template <class T>
  void emit(const std::string& directive, T value) {
    const int needed = std::snprintf(nullptr, 0, directive.c_str(), value);
    // Zero is a normal outcome, for example "%.0d" given 0, and a negative result is an encoding
    // or formatting error. Neither adds anything.
    if (needed <= 0) return;
    // The extra byte holds the terminating zero that snprintf writes; the resize below removes it
    // again.
    std::string buffer(static_cast<std::size_t>(needed) + 1, '\0');
    std::snprintf(buffer.data(), buffer.size(), directive.c_str(), value);
    buffer.resize(static_cast<std::size_t>(needed));
    out_ += buffer;
  }

  void writeSigned(const Directive& directive) {
    const NSFormatArgument* a = next();
    if (!a) return;
    long long value = 0;
    switch (a->kind) {
      case Kind::Signed: value = a->integer; break;
      case Kind::Unsigned:  // the value itself, not its bits read as signed
        // Such a value does not fit a long long, so it is printed as unsigned: the largest 64-bit
        // value under "%d" gives 18446744073709551615, not -1.
        if (a->unsignedInteger > static_cast<unsigned long long>(INT64_MAX)) {
          emit(printfDirective(directive, "ll", 'u'), a->unsignedInteger);
          return;
        }
        value = static_cast<long long>(a->unsignedInteger);
        break;
      case Kind::Double:
        report(format_, "an integer conversion given a floating-point number");
        value = NSNumberText::saturatingLongLong(a->real);
        break;
      default: report(format_, "an integer conversion given a non-number"); return;
    }
    // Narrowing happens here because the value is always emitted as "ll": 300 under "%hhd" keeps
    // its low byte and prints 44.
    if (directive.length == "hh") value = static_cast<signed char>(value);
    if (directive.length == "h") value = static_cast<short>(value);
    emit(printfDirective(directive, "ll", directive.conversion), value);
  }

  void writeUnsigned(const Directive& directive) {
    const NSFormatArgument* a = next();
    if (!a) return;
    unsigned long long value = 0;
    switch (a->kind) {
      case Kind::Signed:  // a negative number shows its two's complement at its own width
        // An int of -1 under "%x" gives ffffffff, while a 64-bit -1 gives sixteen f digits.
        // Without the step through uint32_t, sign extension would give sixteen for both.
        value = a->wide ? static_cast<unsigned long long>(a->integer)
                        : static_cast<unsigned long long>(static_cast<uint32_t>(a->integer));
        break;
      case Kind::Unsigned: value = a->unsignedInteger; break;
      case Kind::Double:
        report(format_, "an integer conversion given a floating-point number");
        value = NSNumberText::saturatingUnsignedLongLong(a->real);
        break;
      default: report(format_, "an integer conversion given a non-number"); return;
    }
    if (directive.length == "hh") value = static_cast<unsigned char>(value);
    // 70000 under "%hu" keeps its low 16 bits and prints 4464.
    if (directive.length == "h") value = static_cast<unsigned short>(value);
    emit(printfDirective(directive, "ll", directive.conversion), value);
  }

  // Integers are accepted without a report: 3 under "%.1f" prints 3.0.
  void writeDouble(const Directive& directive) {
    const NSFormatArgument* a = next();
    if (!a) return;
    double value = 0;
    switch (a->kind) {
      case Kind::Double: value = a->real; break;
      case Kind::Signed: value = static_cast<double>(a->integer); break;
      case Kind::Unsigned: value = static_cast<double>(a->unsignedInteger); break;
      default: report(format_, "a floating-point conversion given a non-number"); return;
    }
    emit(printfDirective(directive, "", directive.conversion), value);
  }

  void writeCharacter(const Directive& directive, bool utf16Unit) {
    const NSFormatArgument* a = next();
    if (!a) return;
    unsigned long long value = 0;
    if (a->kind == Kind::Signed)
      value = static_cast<unsigned long long>(a->integer);
    else if (a->kind == Kind::Unsigned)
      value = a->unsignedInteger;
    else {
      report(format_, "a character conversion given a non-integer");
      return;
    }
    std::string text;
    // For "%c" a zero leaves the text empty, so only the padding appears, and 0xE9 becomes the two
    // bytes of "é".
    if (utf16Unit) {
      NSStringUTF16::appendUnit(text, static_cast<NSStringUTF16::unichar>(value));
    } else if (value != 0) {  // a byte; above ASCII it is read as Latin-1 so the text stays UTF-8
      NSStringUTF16::appendCodePoint(text, static_cast<unsigned char>(value));
    }
    pad(directive, text);
  }

  // Numbers are accepted too and turned into text first, so precision cuts them like any text:
  // 1234 under "%.2@" gives "12".
  void writeObjectOrText(const Directive& directive) {
    const NSFormatArgument* a = next();
    if (!a) return;
    std::string text;
    switch (a->kind) {
      case Kind::Text: text = a->nullText ? "(null)" : std::string(a->text); break;
      case Kind::Object: text = a->object ? a->object->description() : "(null)"; break;
      case Kind::Signed: text = std::to_string(a->integer); break;
      case Kind::Unsigned: text = std::to_string(a->unsignedInteger); break;
      case Kind::Double: text = NSNumberText::shortestDouble(a->real); break;
      case Kind::Pointer: report(format_, "a text conversion given a pointer"); return;
    }
    // The cut counts UTF-16 units and can fall inside a surrogate pair, which leaves the first
    // half at the end.
    if (directive.precision >= 0)
      text = NSStringUTF16::substringToIndex(text, static_cast<std::size_t>(directive.precision));
    pad(directive, text);
  }

  void writePointer(const Directive& directive) {
    const NSFormatArgument* a = next();
    if (!a) return;
    // Any kind other than a pointer or an object is written as a null pointer. The precision is
    // left out of the directive below.
    const void* p = a->kind == Kind::Pointer ? a->pointer : a->kind == Kind::Object ? a->object : nullptr;
    emit(printfDirective(Directive{directive.flags, directive.width, -1, "", 'p'}, "", 'p'), p);
  }

  // Pads to the width, counted in UTF-16 units.
  void pad(const Directive& directive, const std::string& text) {
    const std::size_t units = NSStringUTF16::length(text);
    const std::size_t width = directive.width > 0 ? static_cast<std::size_t>(directive.width) : 0;
    // The comparison guards the unsigned subtraction, which would wrap to a huge count for text
    // longer than the width. Padding is always spaces, even with the "0" flag.
    const std::string padding(width > units ? width - units : 0, ' ');
    const bool left = directive.flags.find('-') != std::string::npos;
    out_ += left ? text + padding : padding + text;
  }

  std::string_view format_;
  const std::vector<NSFormatArgument>& arguments_;
  // Index of the next unused argument; it never exceeds the number of arguments.
  std::size_t used_ = 0;
  std::string out_;
};

}  // namespace

std::string NSStringWithFormatArguments(std::string_view format, const std::vector<NSFormatArgument>& arguments) {
  return Formatter(format, arguments).run();
}
