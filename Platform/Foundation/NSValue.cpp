#include "Platform/Foundation/NSValue.h"

#include <cstdio>
#include <functional>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSNumberText.h"

NS_REGISTER_CLASS(NSValue);

namespace {

// Values of the geometry are written as the platform writes them: shortest round-trip text.
std::string num(CGFloat v) { return NSNumberText::shortestDouble(v); }

template <class... Fs>
struct Visitor : Fs... {
  using Fs::operator()...;
};

std::size_t mix(std::size_t seed, double v) {
  return seed ^ (std::hash<double>()(v == 0 ? 0.0 : v) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

}  // namespace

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
  return std::visit(
      Visitor{
          [](const CGPoint& p) { return "NSPoint: " + NSStringFromCGPoint(p); },
          [](const CGSize& s) { return "NSSize: " + NSStringFromCGSize(s); },
          [](const CGRect& r) { return "NSRect: " + NSStringFromCGRect(r); },
          [](const CGAffineTransform& t) {
            return "CGAffineTransform: {{" + num(t.a) + ", " + num(t.b) + ", " + num(t.c) + ", " + num(t.d) + "}, {" +
                   num(t.tx) + ", " + num(t.ty) + "}}";
          },
          [](const NSRange& r) { return "NSRange: " + NSStringFromRange(r); },
      },
      value_);
}

bool NSValue::isEqual(const NSObject* other) const {
  const auto* box = dynamic_cast<const NSValue*>(other);
  return box && box->value_ == value_;
}

std::size_t NSValue::hash() const {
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
                          return mix(mix(kind, static_cast<double>(r.location)), static_cast<double>(r.length));
                        },
                    },
                    value_);
}

void NSValue::report(const char* operation) const {
  std::fprintf(stderr, "-[NSValue %s]: the value holds %s\n", operation, objCType());
}
