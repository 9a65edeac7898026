#pragma once
// Reads keyed archives written by NSKeyedArchiver (or by the platform). Reading tolerates missing
// keys, and a value of the wrong type under a key reads as absent. Classes are made by name from
// the class registry and must be on the unarchiver's allow-list; archived class names can be
// mapped to other classes for old archives. Anything malformed (not an archive, a class not
// allowed, a reference loop that would hold an object strongly through itself, nesting beyond
// bounds, a value of the wrong shape inside a collection) makes the decode fail: decodingFailed()
// turns true and every later read gives nil, 0, NO or 0.0.

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "Platform/Foundation/NSCoder.h"

class NSData;

class NSKeyedUnarchiver : public NSCoder {
  NS_CLASS(NSKeyedUnarchiver, NSCoder)
 public:
  NSKeyedUnarchiver();
  ~NSKeyedUnarchiver() override;

  // The object under "root", or nil.
  static Ref<NSObject> unarchiveObjectWithData(const Ref<NSData>& data);
  static Ref<NSObject> unarchiveObjectWithFile(const std::string& path);
  // The same, allowing only the named classes besides the value classes.
  static Ref<NSObject> unarchivedObjectOfClassesFromData(const std::set<std::string>& classNames,
                                                         const Ref<NSData>& data);
  template <class T>
  static Ref<T> unarchivedObjectOfClassFromData(const std::set<std::string>& classNames, const Ref<NSData>& data) {
    return std::dynamic_pointer_cast<T>(unarchivedObjectOfClassesFromData(classNames, data));
  }

  // An unarchiver over the top-level keys of an archive. Empty data gives an unarchiver with no
  // keys (every read gives its default); data that is not an archive gives one whose
  // decodingFailed() is already true.
  Ref<NSKeyedUnarchiver> initForReadingWithData(const Ref<NSData>& data);
  // The bytes are kept (moved in when the caller can spare them).
  Ref<NSKeyedUnarchiver> initForReadingWithBytes(std::string bytes);
  void finishDecoding();
  bool decodingFailed() const;
  const std::string& failureReason() const;

  // The allow-list of classes besides the value classes (strings, numbers, arrays, dictionaries,
  // sets, index sets, data, dates, null), which are always allowed. By default every registered class whose
  // objects archive themselves is; a list set here allows only the classes it names.
  void setAllowedClassNames(const std::set<std::string>& classNames);
  // Objects archived as archivedName are made as className, for this unarchiver.
  void setClassForClassName(const std::string& className, const std::string& archivedName);
  // The same for every unarchiver made later in the run (an unarchiver's own mapping wins).
  static void setClassForClassNameInEveryUnarchiver(const std::string& className, const std::string& archivedName);
  std::string classNameForClassName(const std::string& archivedName) const;

  bool containsValueForKey(std::string_view key) const override;
  // Whether the key holds a number or a boolean (a value that the scalar reads take as it is).
  bool containsNumberForKey(std::string_view key) const;
  Ref<NSObject> decodeObjectForKey(std::string_view key) override;
  bool decodeBoolForKey(std::string_view key) override;
  int decodeIntForKey(std::string_view key) override;
  int32_t decodeInt32ForKey(std::string_view key) override;
  int64_t decodeInt64ForKey(std::string_view key) override;
  NSInteger decodeIntegerForKey(std::string_view key) override;
  double decodeDoubleForKey(std::string_view key) override;
  float decodeFloatForKey(std::string_view key) override;

 private:
  Ref<NSObject> decodeReference(uint64_t uid);
  Ref<NSObject> decodeBuiltIn(const std::string& name, uint64_t dict);
  Ref<NSObject> decodeIndexSet(const std::string& name, uint64_t dict);
  bool isAllowedClassName(const std::string& name) const;
  void fail(const std::string& reason);

  struct State;
  std::unique_ptr<State> state_;
};
