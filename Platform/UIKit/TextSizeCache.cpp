/*
 * Turns a text block and box into a byte-string key and keeps measured sizes under such keys, in a
 * list ordered by use with a hash index into it. On a miss, sizeOf measures and hands the key to
 * insert, which evicts from the back until the new entry fits. The list, the index and the byte
 * count must change together.
 */
#include "Platform/UIKit/TextSizeCache.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "Platform/UIKit/UIFont.h"

namespace {

template <class T>
void appendValue(std::string& key, T value) {
  char bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  key.append(bytes, sizeof(T));
}

// Length first, so that no two sequences of strings make the same bytes.
void appendString(std::string& key, const std::string& text) {
  appendValue(key, text.size());
  key += text;
}

// Gives 0, negatives, NaN and infinity one value, so equivalent boxes share an entry.
CGFloat limitOf(CGFloat v) { return std::isfinite(v) && v > 0 ? v : std::numeric_limits<CGFloat>::infinity(); }

}  // namespace

TextSizeCache::TextSizeCache(std::size_t maxEntries, std::size_t maxKeyBytes)
    : maxEntries_(maxEntries), maxKeyBytes_(maxKeyBytes) {}

std::string TextSizeCache::keyOf(const TextBlock& block, CGSize box) {
  std::string key;
  appendValue(key, limitOf(box.width));
  appendValue(key, limitOf(box.height));
  appendValue(key, block.alignment);
  appendValue(key, block.lineBreakMode);
  appendValue(key, block.numberOfLines);
  appendValue(key, block.firstLineHeadIndent);
  for (const auto& run : block.runs) {
    appendString(key, run.text);
    const UIFont* font = run.font.get();
    key += font ? 'f' : '-';
    if (font) {
      appendString(key, font->installedFamily());
      // Bold is bit 0 and italic bit 1, so bold italic gives 3.
      appendValue(key, static_cast<char>(font->isBold() | font->isItalic() << 1));
      appendValue(key, font->pointSize());
    }
  }
  return key;
}

const CGSize* TextSizeCache::find(const std::string& key) {
  auto it = index_.find(key);
  if (it == index_.end()) return nullptr;
  // Splicing relinks the node without moving it, so the iterator in the index stays valid.
  entries_.splice(entries_.begin(), entries_, it->second);
  return &it->second->second;
}

void TextSizeCache::insert(std::string key, CGSize size) {
  if (key.size() > maxKeyBytes_) return;
  while (!entries_.empty() && (entries_.size() >= maxEntries_ || keyBytes_ + key.size() > maxKeyBytes_)) evictOldest();
  keyBytes_ += key.size();
  entries_.emplace_front(std::move(key), size);
  // The view must come from the stored string, since the parameter has been moved from.
  index_.emplace(entries_.front().first, entries_.begin());
}

void TextSizeCache::evictOldest() {
  // The index goes first: its key is a view into the node that pop_back frees.
  index_.erase(entries_.back().first);
  keyBytes_ -= entries_.back().first.size();
  entries_.pop_back();
}

void TextSizeCache::clear() {
  index_.clear();
  entries_.clear();
  keyBytes_ = 0;
}
