#pragma once
// The root of every object of the system: shared, counted ownership with weak back references,
// allocate-then-initialise creation, and the identity operations (class name, description,
// equality, hash, copies, archiving) that collections, archives and key-value coding rely on.

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

template <class T>
using Ref = std::shared_ptr<T>;
template <class T>
using Weak = std::weak_ptr<T>;

class NSObject;
class NSCoder;
using id = Ref<NSObject>;
using NSInteger = long;
using NSUInteger = unsigned long;
using CGFloat = double;
using SEL = std::string;

// NSNotFound: the platform's not-found index.
inline constexpr NSInteger NSNotFound = 2147483647;

// Declares a class's design name and its superclass inside the class body:
//   class Token : public NSObject { NS_CLASS(Token, NSObject) ... };
#define NS_CLASS(Name, Base)                                                                                       \
 public:                                                                                                           \
  using super = Base;                                                                                              \
  /* an isEqual override must not hide the overload taking a Ref */                                                \
  using Base::isEqual;                                                                                             \
  static const char* staticClassName() { return #Name; }                                                           \
  const std::string& className() const override {                                                                  \
    static const std::string name(#Name);                                                                          \
    return name;                                                                                                   \
  }                                                                                                                \
                                                                                                                   \
 private:                                                                                                          \
  Ref<NSObject> newInstanceOfSameClass() const override { return ::orbitrix_detail::makeIfConstructible<Name>(); } \
                                                                                                                   \
 public:

namespace orbitrix_detail {
template <class T>
Ref<NSObject> makeIfConstructible() {
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
    return std::make_shared<T>();
  } else {
    return nullptr;
  }
}
}  // namespace orbitrix_detail

class NSObject : public std::enable_shared_from_this<NSObject> {
 public:
  using super = NSObject;
  static const char* staticClassName() { return "NSObject"; }

  NSObject() = default;
  NSObject(const NSObject&) = delete;
  NSObject& operator=(const NSObject&) = delete;
  virtual ~NSObject() = default;

  // The base initialiser; subclasses' initialisers call their base's first.
  Ref<NSObject> init() { return self<NSObject>(); }

  // A typed shared_from_this: valid once the object is owned, that is inside any initialiser.
  template <class T = NSObject>
  Ref<T> self() {
    return std::dynamic_pointer_cast<T>(shared_from_this());
  }
  template <class T = NSObject>
  Ref<const T> self() const {
    return std::dynamic_pointer_cast<const T>(shared_from_this());
  }
  template <class T = NSObject>
  Weak<T> weakSelf() {
    return self<T>();
  }

  // The class's name; the same string object for every call on one object.
  virtual const std::string& className() const {
    static const std::string name("NSObject");
    return name;
  }
  // Whether this object's class is the named class or inherits from it (through the class registry).
  bool isKindOfClassNamed(const std::string& name) const;
  template <class T>
  bool isKindOfClass() const {
    return dynamic_cast<const T*>(this) != nullptr;
  }
  template <class T>
  bool isMemberOfClass() const {
    return className() == T::staticClassName();
  }

  // "<ClassName: 0x...>" unless a class says better.
  virtual std::string description() const;
  virtual std::string debugDescription() const { return description(); }
  // Identity unless a class says otherwise; equal objects must have equal hashes.
  virtual bool isEqual(const NSObject* other) const { return other == this; }
  bool isEqual(const Ref<NSObject>& other) const { return isEqual(other.get()); }
  virtual std::size_t hash() const { return reinterpret_cast<std::size_t>(this); }

  // Copying, where the class supports it (NSCopying / NSMutableCopying). An object that does not
  // answers nullptr after reporting; `respondsToCopy` lets callers ask first.
  virtual bool respondsToCopy() const { return false; }
  virtual bool respondsToMutableCopy() const { return false; }
  virtual Ref<NSObject> copy() const;
  virtual Ref<NSObject> mutableCopy() const;

  // Keyed archiving (NSCoding). A class that archives itself answers YES to `supportsCoding`,
  // writes its keys in `encodeWithCoder` and reads them back in `initWithCoder`, which returns the
  // initialised object (usually self) or nullptr for a failed decode.
  virtual bool supportsCoding() const { return false; }
  virtual void encodeWithCoder(NSCoder& coder) const;
  virtual Ref<NSObject> initWithCoder(NSCoder& coder);
  // The object an archiver writes in place of this one, and the one an unarchiver keeps after
  // decoding (the platform's replacement hooks).
  virtual Ref<NSObject> replacementObjectForCoder(NSCoder&) { return self<NSObject>(); }
  virtual Ref<NSObject> awakeAfterUsingCoder(NSCoder&) { return self<NSObject>(); }

  // A fresh, uninitialised instance of this object's own class, or nullptr when it has no default
  // constructor; NS_CLASS provides it.
  virtual Ref<NSObject> newInstanceOfSameClass() const { return std::make_shared<NSObject>(); }

 private:
  friend class NSKeyedArchiver;
  // Which archive last wrote this object, and under which uid: a hint that spares the archiver a
  // lookup by address for each of the tens of thousands of objects of a large archive.
  mutable uint64_t archiveTag_ = 0;
};

// allocate: `auto t = alloc<Token>()->initWithString("2");`
template <class T, class... Args>
Ref<T> alloc(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

// A checked down-cast of a reference; nullptr when the object is not a T.
template <class T, class U>
Ref<T> cast(const Ref<U>& object) {
  return std::dynamic_pointer_cast<T>(object);
}

// Equality as the collections use it: both nil, or the first is equal to the second.
bool NSObjectsEqual(const NSObject* a, const NSObject* b);
inline bool NSObjectsEqual(const Ref<NSObject>& a, const Ref<NSObject>& b) { return NSObjectsEqual(a.get(), b.get()); }
