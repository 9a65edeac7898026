/*
 * Names objects for debugging by the text of their address. The first request makes a name and
 * stores it in a list slot, and a map from address to slot index answers later requests. Lookup by
 * name walks the list in recording order instead. Nothing here locks, so threads that share a
 * namer must take turns.
 */
#include "QVLibrary/Classes/foundation/QVObjectNamer.h"

#include <cstdio>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSStringFormat.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

NS_REGISTER_CLASS(QVObjectNamer);

Ref<QVObjectNamer> QVObjectNamer::sharedNamer() {
  static Ref<QVObjectNamer> shared = alloc<QVObjectNamer>();
  return shared;
}

std::string QVObjectNamer::stringWithAddressOfObject(const NSObject* object) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%p", static_cast<const void*>(object));
  return buffer;
}

std::string QVObjectNamer::nameForClassOfObject(const Ref<NSObject>& object) const {
  return object ? object->className() : "nil";
}

// Each call for an object uses up a number, whether or not the name is then recorded. A class not
// yet counted starts from the map's 0, so its first object gets 1.
std::string QVObjectNamer::createNameForObject(const Ref<NSObject>& object) {
  if (!object) return "nil";
  std::string className = nameForClassOfObject(object);
  int32_t count = ++classCounts_[className];
  return NSStringWithFormat("%@%d", className, count);
}

std::string QVObjectNamer::nameForObject(const Ref<NSObject>& object) {
  // Nil is recorded like an object, under the text of the null pointer and with the name "nil".
  std::string key = stringWithAddressOfObject(object.get());
  auto it = byKey_.find(key);
  if (it != byKey_.end()) {
    // An object at a reused address takes over the name recorded there.
    Entry& entry = entries_[it->second];
    if (object && entry.object.lock() != object) entry.object = object;
    return entry.name;
  }
  std::string name = createNameForObject(object);
  // The index is taken before the push, when the list's size is the position the new entry will
  // get.
  byKey_[key] = entries_.size();
  entries_.push_back({key, name, object});
  return name;
}

std::optional<std::string> QVObjectNamer::existingNameForObject(const Ref<NSObject>& object) const {
  auto it = byKey_.find(stringWithAddressOfObject(object.get()));
  if (it == byKey_.end()) return std::nullopt;
  return entries_[it->second].name;
}

Ref<NSObject> QVObjectNamer::objectNamed(const std::string& name) const {
  for (const auto& e : entries_) {
    // The first match decides, even if its object is gone. Names can coincide: the eleventh object
    // of a class "A" and the first of a class "A1" are both "A11". The key test passes over slots
    // emptied by forgetObject.
    if (!e.key.empty() && e.name == name) return e.object.lock();
  }
  return nullptr;
}

// Counts do not go back: an object named again after this gets a new slot and its class's next
// number.
void QVObjectNamer::forgetObject(const Ref<NSObject>& object) {
  auto it = byKey_.find(stringWithAddressOfObject(object.get()));
  if (it == byKey_.end()) return;
  // The slot stays, emptied, so that later indexes keep their places.
  entries_[it->second] = Entry{};
  byKey_.erase(it);
}

std::uint64_t QVObjectNamer::pointerWithAddressString(const std::string& text) {
  std::string digits = text.starts_with("0x") ? text.substr(2) : text;
  // Sixteen hexadecimal digits fill 64 bits.
  constexpr std::size_t kMostDigits = 16;
  // Without this limit the leading digits would be shifted out of the 64 bits unnoticed.
  if (NSStringUTF16::length(digits) > kMostDigits) {
    QVLogOutput::writeSystemLog("string should be 16 characters or fewer");
    reportErrorCondition();
    return 0;
  }
  std::uint64_t value = 0;
  std::size_t n = NSStringUTF16::length(digits);
  // Each digit moves the value up by four bits: "0x1f" gives 1, then 1 * 16 + 15 = 31. Any other
  // character counts as 0 but keeps its place, so "1g" gives 16.
  for (std::size_t i = 0; i < n; ++i)
    value = value * 16 + static_cast<std::uint64_t>(hexDigitWithUnichar(NSStringUTF16::unitAt(digits, i)));
  return value;
}

int QVObjectNamer::hexDigitWithUnichar(NSStringUTF16::unichar c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 0;
}
