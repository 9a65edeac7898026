/*
 * Keeps a list of items, each mapping type names to values, and answers lookups with the first
 * non-null value of a type in item order. Text set through setString becomes a single item and
 * takes the same path as setItems, so the observer hears of it too.
 */
#include "Platform/UIKit/UIPasteboard.h"

#include <mutex>

#include "Platform/Foundation/NSData.h"
#include "Platform/Foundation/NSString.h"

namespace {
std::mutex& pasteboardLock() {
  static std::mutex lock;
  return lock;
}
}  // namespace

Ref<UIPasteboard> UIPasteboard::generalPasteboard() {
  std::lock_guard<std::mutex> guard(pasteboardLock());
  static Ref<UIPasteboard> general = alloc<UIPasteboard>();
  return general;
}

void UIPasteboard::setItems(const std::vector<Item>& items) {
  items_ = items;
  if (!textObserver_) return;
  // Called after the items are replaced, so an observer reading back sees the new contents. Items
  // without text don't trigger it.
  if (auto text = string()) textObserver_(*text);
}

Ref<NSObject> UIPasteboard::valueForPasteboardType(const std::string& type) const {
  for (const auto& item : items_) {
    auto found = item.find(type);
    if (found != item.end() && found->second) return found->second;
  }
  return nullptr;
}

Ref<NSData> UIPasteboard::dataForPasteboardType(const std::string& type) const {
  auto value = valueForPasteboardType(type);
  if (auto data = cast<NSData>(value)) return data;
  // Text is handed over as bytes; a value that is neither data nor text gives null.
  if (auto text = cast<NSString>(value)) return NSData::dataWithString(text->string());
  return nullptr;
}

std::optional<std::string> UIPasteboard::string() const {
  if (auto text = cast<NSString>(valueForPasteboardType(UIPasteboardTypeText))) return text->string();
  return std::nullopt;
}

void UIPasteboard::setString(const std::string& text) {
  setItems({Item{{UIPasteboardTypeText, NSString::stringWithString(text)}}});
}

bool UIPasteboard::containsPasteboardType(const std::string& type) const {
  return valueForPasteboardType(type) != nullptr;
}
