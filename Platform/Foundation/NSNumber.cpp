/*
 * Boxes C numbers behind a kind tag and converts, compares, prints and hashes them by value. The
 * factories all go through make, which fills the one storage field that the kind selects; the
 * readers then switch on the kind to find it. Integer conversions that do not fit are clamped,
 * with floating-point sources handed to NSNumberText. Equality is built on compare, and hash must
 * change in step with it, or equal numbers would be lost as dictionary keys.
 */
#include "Platform/Foundation/NSNumber.h"

#include <cmath>
#include <functional>
#include <limits>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSNumberText.h"

NS_REGISTER_CLASS(NSNumber);

namespace {

// A number as either an exact integer or a double, for comparing across kinds without rounding.
struct Value {
  // When true only integer counts, otherwise only real.
  bool integral;
  // Wide enough for the full signed and unsigned 64-bit ranges at once.
  __int128 integer;
  double real;
};

// Compares whole parts first, then the fraction. For 3 against 3.5 the whole parts tie and 0.5 is
// left, so the integer is smaller; for -3 against -3.5 the rest is -0.5, so it is larger.
// Converting the integer to double instead would make 9007199254740993 equal to
// 9007199254740992.0.
NSComparisonResult compareIntegerToDouble(__int128 i, double d) {
  if (std::isnan(d)) return NSOrderedDescending;
  // This bound and the next lie just inside the __int128 range, so the cast below cannot overflow;
  // they catch the infinities too.
  if (d >= 1.7e38) return NSOrderedAscending;  // beyond every 64-bit integer
  if (d <= -1.7e38) return NSOrderedDescending;
  const double whole = std::trunc(d);
  const auto t = static_cast<__int128>(whole);
  if (i != t) return i < t ? NSOrderedAscending : NSOrderedDescending;
  const double fraction = d - whole;
  return fraction > 0 ? NSOrderedAscending : fraction < 0 ? NSOrderedDescending : NSOrderedSame;
}

// Needs ascending and descending to be each other's negative and same to be zero.
NSComparisonResult invert(NSComparisonResult r) { return static_cast<NSComparisonResult>(-static_cast<long>(r)); }

}  // namespace

// The type pointer is stored as it is, so it must outlive the number; the factories pass string
// literals.
Ref<NSNumber> NSNumber::make(Kind kind, const char* type, long long s, unsigned long long u, double d) {
  auto n = alloc<NSNumber>();
  n->kind_ = kind;
  n->type_ = type;
  n->signed_ = s;
  n->unsigned_ = u;
  n->double_ = d;
  return n;
}

// A boolean lives in the signed field and shares "c" with chars, so only the kind tells them
// apart.
Ref<NSNumber> NSNumber::numberWithBool(bool v) { return make(Kind::Bool, "c", v ? 1 : 0, 0, 0); }
Ref<NSNumber> NSNumber::numberWithChar(char v) { return make(Kind::Signed, "c", v, 0, 0); }
Ref<NSNumber> NSNumber::numberWithShort(short v) { return make(Kind::Signed, "s", v, 0, 0); }
Ref<NSNumber> NSNumber::numberWithInt(int v) { return make(Kind::Signed, "i", v, 0, 0); }
Ref<NSNumber> NSNumber::numberWithInteger(NSInteger v) { return make(Kind::Signed, "q", v, 0, 0); }
Ref<NSNumber> NSNumber::numberWithLongLong(long long v) { return make(Kind::Signed, "q", v, 0, 0); }
Ref<NSNumber> NSNumber::numberWithUnsignedInt(unsigned v) { return make(Kind::Unsigned, "I", 0, v, 0); }
Ref<NSNumber> NSNumber::numberWithUnsignedInteger(NSUInteger v) { return make(Kind::Unsigned, "Q", 0, v, 0); }
Ref<NSNumber> NSNumber::numberWithUnsignedLongLong(unsigned long long v) { return make(Kind::Unsigned, "Q", 0, v, 0); }
Ref<NSNumber> NSNumber::numberWithFloat(float v) { return make(Kind::Float, "f", 0, 0, v); }
Ref<NSNumber> NSNumber::numberWithDouble(double v) { return make(Kind::Double, "d", 0, 0, v); }

bool NSNumber::boolValue() const {
  switch (kind_) {
    case Kind::Bool:
    case Kind::Signed: return signed_ != 0;
    case Kind::Unsigned: return unsigned_ != 0;
    // NaN counts as true here, although the integer conversions turn it into 0.
    default: return double_ != 0 || std::isnan(double_);
  }
}

long long NSNumber::longLongValue() const {
  switch (kind_) {
    case Kind::Bool:
    case Kind::Signed: return signed_;
    case Kind::Unsigned:
      // Clamps instead of wrapping: 18446744073709551615 gives 9223372036854775807, not -1.
      return unsigned_ > static_cast<unsigned long long>(std::numeric_limits<long long>::max())
                 ? std::numeric_limits<long long>::max()
                 : static_cast<long long>(unsigned_);
    default: return NSNumberText::saturatingLongLong(double_);
  }
}

unsigned long long NSNumber::unsignedLongLongValue() const {
  switch (kind_) {
    case Kind::Bool:
    case Kind::Signed: return signed_ < 0 ? 0 : static_cast<unsigned long long>(signed_);
    case Kind::Unsigned: return unsigned_;
    default: return NSNumberText::saturatingUnsignedLongLong(double_);
  }
}

int NSNumber::intValue() const {
  if (isFloatingPoint()) return NSNumberText::saturatingInt(double_);
  const long long v = longLongValue();
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

// The signed char limits keep the range at -128 to 127 even where plain char is unsigned; 300
// gives 127.
char NSNumber::charValue() const {
  const int v = intValue();
  if (v > std::numeric_limits<signed char>::max()) return std::numeric_limits<signed char>::max();
  if (v < std::numeric_limits<signed char>::min()) return std::numeric_limits<signed char>::min();
  return static_cast<char>(v);
}

NSInteger NSNumber::integerValue() const { return static_cast<NSInteger>(longLongValue()); }

unsigned NSNumber::unsignedIntValue() const {
  // Negative values have already become 0 in this call, so only the upper limit is left to check.
  const unsigned long long v = unsignedLongLongValue();
  return v > std::numeric_limits<unsigned>::max() ? std::numeric_limits<unsigned>::max() : static_cast<unsigned>(v);
}

NSUInteger NSNumber::unsignedIntegerValue() const { return static_cast<NSUInteger>(unsignedLongLongValue()); }

// Integers beyond 2^53 can be rounded here, so compare must not go through this method.
double NSNumber::doubleValue() const {
  switch (kind_) {
    case Kind::Bool:
    case Kind::Signed: return static_cast<double>(signed_);
    case Kind::Unsigned: return static_cast<double>(unsigned_);
    default: return double_;
  }
}

float NSNumber::floatValue() const { return NSNumberText::floatFromDouble(doubleValue()); }

NSComparisonResult NSNumber::compare(const Ref<NSNumber>& other) const {
  // Nil sorts below every number, NaN included.
  if (!other) return NSOrderedDescending;
  return compare(*other);
}

NSComparisonResult NSNumber::compare(const NSNumber& other) const {
  const auto value = [](const NSNumber& n) -> Value {
    switch (n.kind_) {
      case Kind::Bool:
      case Kind::Signed: return {true, n.signed_, 0};
      case Kind::Unsigned: return {true, static_cast<__int128>(n.unsigned_), 0};
      default: return {false, 0, n.double_};
    }
  };
  const Value a = value(*this), b = value(other);
  if (a.integral && b.integral) return NSCompareValues(a.integer, b.integer);
  if (a.integral) return compareIntegerToDouble(a.integer, b.real);
  // The helper wants the integer first, so the operands are swapped and the answer is turned
  // round.
  if (b.integral) return invert(compareIntegerToDouble(b.integer, a.real));
  if (std::isnan(a.real) || std::isnan(b.real)) {
    if (std::isnan(a.real) && std::isnan(b.real)) return NSOrderedSame;
    return std::isnan(a.real) ? NSOrderedAscending : NSOrderedDescending;
  }
  return NSCompareValues(a.real, b.real);
}

std::string NSNumber::description() const {
  switch (kind_) {
    case Kind::Bool: return signed_ ? "1" : "0";
    case Kind::Signed: return std::to_string(signed_);
    case Kind::Unsigned: return std::to_string(unsigned_);
    // Narrowing back to float first lets 0.1f print as "0.1" rather than "0.10000000149011612".
    case Kind::Float: return NSNumberText::shortestFloat(static_cast<float>(double_));
    case Kind::Double: return NSNumberText::shortestDouble(double_);
  }
  return "";
}

bool NSNumber::isEqual(const NSObject* other) const {
  const auto* number = dynamic_cast<const NSNumber*>(other);
  return number && compare(*number) == NSOrderedSame;
}

std::size_t NSNumber::hash() const {
  // Equal values hash alike whatever their kind: integral values hash as integers.
  if (!isFloatingPoint()) {
    // Only values above the signed maximum hash as unsigned; smaller ones must match a signed
    // number of the same value.
    if (kind_ == Kind::Unsigned && unsigned_ > static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
      return std::hash<unsigned long long>()(unsigned_);
    return std::hash<long long>()(longLongValue());
  }
  // All NaNs compare equal, so they need one common hash.
  if (std::isnan(double_)) return 0x7ff8;
  if (std::trunc(double_) == double_) {
    // The upper bound is exclusive because 2^63 itself does not fit a long long. Negative zero
    // lands here and hashes as 0.
    if (double_ >= -9223372036854775808.0 && double_ < 9223372036854775808.0)
      return std::hash<long long>()(static_cast<long long>(double_));
    if (double_ >= 0 && double_ < 18446744073709551616.0)
      return std::hash<unsigned long long>()(static_cast<unsigned long long>(double_));
  }
  // Fractions, infinities and values beyond the 64-bit ranges get here; no boxed integer can equal
  // them.
  return std::hash<double>()(double_);
}
