#pragma once
// Stable debugging names for objects: the class name and a count ("UILabel3"), recorded under the
// object's address. Each name keeps a weak reference to its object, so looking an object up by
// name answers it only while it lives.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Platform/Foundation/NSObject.h"
#include "Platform/Foundation/NSStringUTF16.h"

class QVObjectNamer : public NSObject {
  NS_CLASS(QVObjectNamer, NSObject)
 public:
  static Ref<QVObjectNamer> sharedNamer();
  static Ref<QVObjectNamer> sharedInstance() { return sharedNamer(); }

  // The recorded name, made and recorded on first request.
  std::string nameForObject(const Ref<NSObject>& object);
  std::optional<std::string> existingNameForObject(const Ref<NSObject>& object) const;
  // "nil" for nil; else the class name and the class's next count, from 1.
  std::string createNameForObject(const Ref<NSObject>& object);
  std::string nameForClassOfObject(const Ref<NSObject>& object) const;
  // The address as "%p" writes it: the key under which names are recorded.
  static std::string stringWithAddressOfObject(const NSObject* object);
  // The object first named so, while it lives; none otherwise.
  Ref<NSObject> objectNamed(const std::string& name) const;
  void forgetObject(const Ref<NSObject>& object);

  // Text to number only: the hexadecimal digits after an optional "0x"; more than 16 of them are
  // reported and give 0.
  static std::uint64_t pointerWithAddressString(const std::string& text);
  // "0"–"9", "a"–"f" and "A"–"F" as 0 to 15; anything else 0.
  static int hexDigitWithUnichar(NSStringUTF16::unichar c);

 private:
  struct Entry {
    std::string key, name;
    Weak<NSObject> object;
  };
  std::map<std::string, int32_t> classCounts_;
  // In the order the names were recorded, so that the first of a name is found first.
  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::size_t> byKey_;
};
