#pragma once
// Declaring a class's properties and actions for the class registry, beside the class in its own
// source file:
//
//   NS_REGISTER_PROPERTY_ACCESSORS(QVStyleSheet, fontSize, &QVStyleSheet::fontSize, &QVStyleSheet::setFontSize);
//   NS_REGISTER_PROPERTY_ACCESSORS(Token, text, &Token::text, nullptr);  // read-only
//   NS_REGISTER_PROPERTY(Token, attributes, "@\"NSDictionary\"", getter, setter);  // object-level lambdas
//   NS_REGISTER_ACTION(SettingsScreen, "dataChanged:", [](SettingsScreen& s, const Ref<NSObject>& cell) { ... });
//
// Typed accessors box their values for key-value coding: numbers as NSNumber (NSString values are
// read as numbers too, as the platform's key-value coding does), std::string as NSString, geometry as
// NSValue, objects as they are. The type code is derived from the getter's type in the platform's
// encoding ("i", "q", "d", "f", "B", "c", "@\"NSString\"", ...). A value that cannot be converted to
// the property's type is reported to standard error and the property keeps its value.

#include <cstdio>
#include <limits>
#include <string>
#include <type_traits>

#include "Platform/CoreGraphics/CGGeometry.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSRange.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/Foundation/NSValue.h"

namespace NSDeclaredProperty {

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<std::shared_ptr<T>> : std::true_type {
  using element = T;
};

// The platform's type encoding of a C++ property type.
template <class T>
std::string typeCode() {
  if constexpr (std::is_enum_v<T>) {
    return typeCode<std::underlying_type_t<T>>();
  } else if constexpr (std::is_same_v<T, bool>) {
    return "B";
  } else if constexpr (std::is_same_v<T, char> || std::is_same_v<T, signed char>) {
    return "c";
  } else if constexpr (std::is_same_v<T, unsigned char>) {
    return "C";
  } else if constexpr (std::is_integral_v<T>) {
    constexpr bool isSigned = std::is_signed_v<T>;
    if constexpr (sizeof(T) == 2)
      return isSigned ? "s" : "S";
    else if constexpr (sizeof(T) == 4)
      return isSigned ? "i" : "I";
    else
      return isSigned ? "q" : "Q";
  } else if constexpr (std::is_same_v<T, float>) {
    return "f";
  } else if constexpr (std::is_same_v<T, double>) {
    return "d";
  } else if constexpr (std::is_same_v<T, std::string>) {
    return "@\"NSString\"";
  } else if constexpr (std::is_same_v<T, CGPoint>) {
    return "{CGPoint=dd}";
  } else if constexpr (std::is_same_v<T, CGSize>) {
    return "{CGSize=dd}";
  } else if constexpr (std::is_same_v<T, CGRect>) {
    return "{CGRect={CGPoint=dd}{CGSize=dd}}";
  } else if constexpr (std::is_same_v<T, CGAffineTransform>) {
    return "{CGAffineTransform=dddddd}";
  } else if constexpr (std::is_same_v<T, NSRange>) {
    return "{_NSRange=QQ}";
  } else if constexpr (IsRef<T>::value) {
    using E = typename IsRef<T>::element;
    if constexpr (std::is_same_v<E, NSObject>)
      return "@";
    else
      return std::string("@\"") + E::staticClassName() + "\"";
  } else {
    static_assert(sizeof(T) == 0, "a property type without a type code");
  }
}

template <class T>
Ref<NSObject> box(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return box(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_same_v<T, bool>) {
    return NSNumber::numberWithBool(value);
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    if constexpr (sizeof(T) <= 4)
      return NSNumber::numberWithInt(value);
    else
      return NSNumber::numberWithLongLong(value);
  } else if constexpr (std::is_integral_v<T>) {
    return NSNumber::numberWithUnsignedLongLong(value);
  } else if constexpr (std::is_same_v<T, float>) {
    return NSNumber::numberWithFloat(value);
  } else if constexpr (std::is_same_v<T, double>) {
    return NSNumber::numberWithDouble(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return NSString::stringWithString(value);
  } else if constexpr (std::is_same_v<T, CGPoint>) {
    return NSValue::valueWithCGPoint(value);
  } else if constexpr (std::is_same_v<T, CGSize>) {
    return NSValue::valueWithCGSize(value);
  } else if constexpr (std::is_same_v<T, CGRect>) {
    return NSValue::valueWithCGRect(value);
  } else if constexpr (std::is_same_v<T, CGAffineTransform>) {
    return NSValue::valueWithCGAffineTransform(value);
  } else if constexpr (std::is_same_v<T, NSRange>) {
    return NSValue::valueWithRange(value);
  } else {
    static_assert(IsRef<T>::value, "a property type that cannot be boxed");
    return value;
  }
}

void reportUnboxing(const std::string& property, const NSObject* value, const std::string& typeCode);

template <class N>
N clamped(long double value) {
  if (value >= static_cast<long double>(std::numeric_limits<N>::max())) return std::numeric_limits<N>::max();
  if (value <= static_cast<long double>(std::numeric_limits<N>::lowest())) return std::numeric_limits<N>::lowest();
  return static_cast<N>(value);
}

// Reads a number from an NSNumber or an NSString; integers saturate at the limits of their type.
template <class N>
bool number(const NSObject* value, N& out) {
  const auto* n = dynamic_cast<const NSNumber*>(value);
  const auto* s = dynamic_cast<const NSString*>(value);
  if (!n && !s) return false;
  if constexpr (std::is_same_v<N, bool>) {
    out = n ? n->boolValue() : s->boolValue();
  } else if constexpr (std::is_same_v<N, float>) {
    out = n ? n->floatValue() : s->floatValue();
  } else if constexpr (std::is_floating_point_v<N>) {
    out = static_cast<N>(n ? n->doubleValue() : s->doubleValue());
  } else if constexpr (std::is_signed_v<N>) {
    out = clamped<N>(static_cast<long double>(n ? n->longLongValue() : s->longLongValue()));
  } else {
    out = n ? clamped<N>(static_cast<long double>(n->unsignedLongLongValue()))
            : clamped<N>(static_cast<long double>(s->longLongValue()));
  }
  return true;
}

template <class T>
bool unbox(const Ref<NSObject>& value, T& out, const std::string& property) {
  bool converted = false;
  if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> raw{};
    converted = unbox(value, raw, property);
    if (converted) out = static_cast<T>(raw);
    return converted;
  } else if constexpr (std::is_arithmetic_v<T>) {
    converted = value && number(value.get(), out);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (value) {
      const auto* s = dynamic_cast<const NSString*>(value.get());
      out = s ? s->string() : value->description();
      converted = true;
    }
  } else if constexpr (IsRef<T>::value) {
    using E = typename IsRef<T>::element;
    auto typed = std::dynamic_pointer_cast<E>(value);
    converted = !value || typed;
    if (converted) out = typed;
  } else {
    const auto* v = dynamic_cast<const NSValue*>(value.get());
    converted = v && v->holds<T>();
    if (converted) {
      if constexpr (std::is_same_v<T, CGPoint>)
        out = v->CGPointValue();
      else if constexpr (std::is_same_v<T, CGSize>)
        out = v->CGSizeValue();
      else if constexpr (std::is_same_v<T, CGRect>)
        out = v->CGRectValue();
      else if constexpr (std::is_same_v<T, CGAffineTransform>)
        out = v->CGAffineTransformValue();
      else
        out = v->rangeValue();
    }
  }
  if (!converted) reportUnboxing(property, value.get(), typeCode<T>());
  return converted;
}

// A property record from a typed getter (a member function or a callable taking C&) and a typed
// setter (a member function or a callable taking C& and the value), or nullptr for read-only.
template <class C, class Getter, class Setter>
NSPropertyRecord accessors(const std::string& name, Getter getter, Setter setter) {
  using T = std::decay_t<std::invoke_result_t<Getter, C&>>;
  NSPropertyRecord record;
  record.name = name;
  record.typeCode = typeCode<T>();
  record.getter = [getter](NSObject& object) -> Ref<NSObject> {
    auto* typed = dynamic_cast<C*>(&object);
    return typed ? box<T>(std::invoke(getter, *typed)) : nullptr;
  };
  if constexpr (!std::is_same_v<Setter, std::nullptr_t>) {
    record.setter = [setter, name](NSObject& object, const Ref<NSObject>& value) {
      auto* typed = dynamic_cast<C*>(&object);
      T unboxed{};
      if (typed && unbox(value, unboxed, name)) std::invoke(setter, *typed, unboxed);
    };
  }
  return record;
}

// A property record from object-level callables: getter (C&) -> Ref<NSObject>, setter (C&, const
// Ref<NSObject>&), or nullptr for read-only.
template <class C, class Getter, class Setter>
NSPropertyRecord untyped(const std::string& name, const std::string& typeCode, Getter getter, Setter setter) {
  NSPropertyRecord record;
  record.name = name;
  record.typeCode = typeCode;
  record.getter = [getter](NSObject& object) -> Ref<NSObject> {
    auto* typed = dynamic_cast<C*>(&object);
    return typed ? Ref<NSObject>(getter(*typed)) : nullptr;
  };
  if constexpr (!std::is_same_v<Setter, std::nullptr_t>) {
    record.setter = [setter](NSObject& object, const Ref<NSObject>& value) {
      if (auto* typed = dynamic_cast<C*>(&object)) setter(*typed, value);
    };
  }
  return record;
}

// An action from a callable taking C& and zero, one or two object arguments, answering void or an
// object. Missing arguments are nil.
template <class C, class F>
NSActionFunction action(F function) {
  return [function](NSObject& object, const std::vector<Ref<NSObject>>& arguments) -> Ref<NSObject> {
    auto* typed = dynamic_cast<C*>(&object);
    if (!typed) return nullptr;
    const auto argument = [&](std::size_t i) { return i < arguments.size() ? arguments[i] : Ref<NSObject>(); };
    const auto call = [&]() {
      if constexpr (std::is_invocable_v<F, C&>)
        return function(*typed);
      else if constexpr (std::is_invocable_v<F, C&, const Ref<NSObject>&>)
        return function(*typed, argument(0));
      else
        return function(*typed, argument(0), argument(1));
    };
    if constexpr (std::is_void_v<decltype(call())>) {
      call();
      return nullptr;
    } else {
      return Ref<NSObject>(call());
    }
  };
}

}  // namespace NSDeclaredProperty

#define NS_REGISTER_PROPERTY_ACCESSORS(Class, name, getter, setter)                              \
  [[maybe_unused]] static const bool NS_REGISTRY_CONCAT(orbitrixPropertyRegistered_, __LINE__) = \
      ::NSClassRegistry::registerProperty(Class::staticClassName(),                              \
                                          ::NSDeclaredProperty::accessors<Class>(#name, getter, setter))

#define NS_REGISTER_PROPERTY(Class, name, typeCode, getter, setter)                              \
  [[maybe_unused]] static const bool NS_REGISTRY_CONCAT(orbitrixPropertyRegistered_, __LINE__) = \
      ::NSClassRegistry::registerProperty(Class::staticClassName(),                              \
                                          ::NSDeclaredProperty::untyped<Class>(#name, typeCode, getter, setter))

#define NS_REGISTER_ACTION(Class, selector, function)                                          \
  [[maybe_unused]] static const bool NS_REGISTRY_CONCAT(orbitrixActionRegistered_, __LINE__) = \
      ::NSClassRegistry::registerAction(Class::staticClassName(), selector,                    \
                                        ::NSDeclaredProperty::action<Class>(function))
