/*
 * Boxes a geometry struct or a range in the variant value_ and treats it by the kind it holds.
 * Type string, description, hash and encoding each visit the variant with one lambda per kind, so
 * a new kind fails to compile until all of them handle it. The switch in initWithCoder has no such
 * check and must be extended by hand. Encoding and decoding share the kind codes and key names,
 * which have to match on both sides.
 */
#include "Platform/Foundation/NSValue.h"

#include <cstdio>
#include <functional>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSCoder.h"
#include "Platform/Foundation/NSNumberText.h"

NS_REGISTER_CLASS(NSValue);

namespace {

// Values of the geometry are written as the platform writes them: shortest round-trip text.
std::string num(CGFloat v) { return NSNumberText::shortestDouble(v); }

// Merges several lambdas into one callable for std::visit. The using line brings their call
// operators into one overload set; without it the call would be ambiguous between the bases.
template <class... Fs>
struct Visitor : Fs... {
  using Fs::operator()...;
};
// Spelled out for compilers without aggregate deduction (clang before 17), used by the fuzz build.
template <class... Fs>
Visitor(Fs...) -> Visitor<Fs...>;

// Adds one number to a running hash. Negative zero is replaced by 0.0 because the two compare
// equal and so must hash alike. The shifted seed makes the order of the fields count.
std::size_t mix(std::size_t seed, double v) {
  return seed ^ (std::hash<double>()(v == 0 ? 0.0 : v) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

}  // namespace

// The strings are type encodings, where d is a double and Q an unsigned 64-bit integer. They are
// literals, so the caller must not free them.
const char* NSValue::objCType() const {
  return std::visit(Visitor{
                        [](const CGPoint&) { return "{CGPoint=dd}"; },
                        [](const CGSize&) { return "{CGSize=dd}"; },
                        [](const CGRect&) { return "{CGRect={CGPoint=dd}{CGSize=dd}}"; },
                        [](const CGAffineTransform&) { return "{CGAffineTransform=dddddd}"; },
                        [](const NSRange&) { return "{_NSRange=QQ}"; },
                    },
                    value_);
}

std::string NSValue::description() const {
  return std::visit(Visitor{
                        [](const CGPoint& p) { return "NSPoint: " + NSStringFromCGPoint(p); },
                        [](const CGSize& s) { return "NSSize: " + NSStringFromCGSize(s); },
                        [](const CGRect& r) { return "NSRect: " + NSStringFromCGRect(r); },
                        [](const CGAffineTransform& t) {
                          // The first group holds the four matrix terms, the second the
                          // translation.
                          return "CGAffineTransform: {{" + num(t.a) + ", " + num(t.b) + ", " + num(t.c) + ", " +
                                 num(t.d) + "}, {" + num(t.tx) + ", " + num(t.ty) + "}}";
                        },
                        [](const NSRange& r) { return "NSRange: " + NSStringFromRange(r); },
                    },
                    value_);
}

bool NSValue::isEqual(const NSObject* other) const {
  const auto* box = dynamic_cast<const NSValue*>(other);
  // Variants are equal only when they hold the same kind and equal fields, so a point {1, 2} is
  // not equal to a size {1, 2}.
  return box && box->value_ == value_;
}

std::size_t NSValue::hash() const {
  // Seeding with the variant index lets a point and a size with the same numbers start from
  // different values.
  const std::size_t kind = value_.index();
  return std::visit(Visitor{
                        [&](const CGPoint& p) { return mix(mix(kind, p.x), p.y); },
                        [&](const CGSize& s) { return mix(mix(kind, s.width), s.height); },
                        [&](const CGRect& r) {
                          return mix(mix(mix(mix(kind, r.origin.x), r.origin.y), r.size.width), r.size.height);
                        },
                        [&](const CGAffineTransform& t) {
                          return mix(mix(mix(mix(mix(mix(kind, t.a), t.b), t.c), t.d), t.tx), t.ty);
                        },
                        [&](const NSRange& r) {
                          // Large values may round to the same double. That only causes a
                          // collision, as equal ranges still give equal hashes.
                          return mix(mix(kind, static_cast<double>(r.location)), static_cast<double>(r.length));
                        },
                    },
                    value_);
}

// Writes a line to stderr naming the operation and the type string of the kind actually held.
void NSValue::report(const char* operation) const {
  std::fprintf(stderr, "-[NSValue %s]: the value holds %s\n", operation, objCType());
}

namespace {
// The kinds' codes under "NS.special".
enum : int { kSpecialPoint = 1, kSpecialSize = 2, kSpecialRect = 3, kSpecialRange = 4, kSpecialTransform = 12 };
// Listed in the order a, b, c, d, tx, ty. Encoding and decoding both index this table, so the
// order must match their field arrays.
const char* const kTransformKeys[] = {"NS.atv.a", "NS.atv.b", "NS.atv.c", "NS.atv.d", "NS.atv.tx", "NS.atv.ty"};
}  // namespace

// Writes the kind's code under "NS.special" and then the fields under keys of that kind. Changing
// a code or key would make archives written earlier unreadable.
void NSValue::encodeWithCoder(NSCoder& coder) const {
  std::visit(Visitor{
                 [&](const CGPoint& p) {
                   coder.encodeIntForKey(kSpecialPoint, "NS.special");
                   coder.encodeDoubleForKey(p.x, "NS.pointval.x");
                   coder.encodeDoubleForKey(p.y, "NS.pointval.y");
                 },
                 [&](const CGSize& z) {
                   coder.encodeIntForKey(kSpecialSize, "NS.special");
                   coder.encodeDoubleForKey(z.width, "NS.sizeval.width");
                   coder.encodeDoubleForKey(z.height, "NS.sizeval.height");
                 },
                 [&](const CGRect& r) {
                   coder.encodeIntForKey(kSpecialRect, "NS.special");
                   coder.encodeDoubleForKey(r.origin.x, "NS.rectval.x");
                   coder.encodeDoubleForKey(r.origin.y, "NS.rectval.y");
                   coder.encodeDoubleForKey(r.size.width, "NS.rectval.width");
                   coder.encodeDoubleForKey(r.size.height, "NS.rectval.height");
                 },
                 [&](const CGAffineTransform& t) {
                   coder.encodeIntForKey(kSpecialTransform, "NS.special");
                   const double fields[] = {t.a, t.b, t.c, t.d, t.tx, t.ty};
                   for (int i = 0; i < 6; ++i) coder.encodeDoubleForKey(fields[i], kTransformKeys[i]);
                 },
                 [&](const NSRange& r) {
                   coder.encodeIntForKey(kSpecialRange, "NS.special");
                   // Lengths and locations travel as signed 64-bit numbers. One above the signed
                   // maximum is stored as negative, and the cast in initWithCoder restores it:
                   // 2^64 - 1 goes out as -1 and comes back whole.
                   coder.encodeInt64ForKey(static_cast<int64_t>(r.location), "NS.rangeval.location");
                   coder.encodeInt64ForKey(static_cast<int64_t>(r.length), "NS.rangeval.length");
                 },
             },
             value_);
}

// Reads the code first, since it decides which keys to ask for, and replaces value_ with the
// decoded struct.
Ref<NSObject> NSValue::initWithCoder(NSCoder& coder) {
  switch (coder.decodeIntForKey("NS.special")) {
    case kSpecialPoint:
      value_ = CGPoint{coder.decodeDoubleForKey("NS.pointval.x"), coder.decodeDoubleForKey("NS.pointval.y")};
      break;
    case kSpecialSize:
      value_ = CGSize{coder.decodeDoubleForKey("NS.sizeval.width"), coder.decodeDoubleForKey("NS.sizeval.height")};
      break;
    case kSpecialRect:
      value_ = CGRect{{coder.decodeDoubleForKey("NS.rectval.x"), coder.decodeDoubleForKey("NS.rectval.y")},
                      {coder.decodeDoubleForKey("NS.rectval.width"), coder.decodeDoubleForKey("NS.rectval.height")}};
      break;
    case kSpecialTransform: {
      double f[6];
      // Filled by index to mirror the encoding loop, then passed on in the same order to the
      // struct.
      for (int i = 0; i < 6; ++i) f[i] = coder.decodeDoubleForKey(kTransformKeys[i]);
      value_ = CGAffineTransform{f[0], f[1], f[2], f[3], f[4], f[5]};
      break;
    }
    case kSpecialRange:
      value_ = NSRange{static_cast<NSUInteger>(coder.decodeInt64ForKey("NS.rangeval.location")),
                       static_cast<NSUInteger>(coder.decodeInt64ForKey("NS.rangeval.length"))};
      break;
    // An unlisted code gives null, so the caller gets no value of a wrong kind.
    default: return nullptr;
  }
  return self<NSValue>();
}
