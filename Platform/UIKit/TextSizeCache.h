#pragma once
// Sizes of text blocks already measured, so that a text measured again (a table reloaded, a label
// made anew for the same text, a sizer asked again) is not laid out again. An entry is keyed by
// everything that changes a size: each run's text and font (installed family, bold, italic, point
// size), the line-break mode, the line limit, the alignment, the first line's indent and the box
// (its limits, a width or height that is not finite and positive being no limit). A run's colour
// changes no size and is not part of the key.
//
// The cache is bounded: past its number of entries, or past its bytes of keys, the entries used
// least recently go first. A key larger than the whole byte bound is not kept.

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "Platform/UIKit/TextMeasurer.h"

class TextSizeCache {
 public:
  TextSizeCache(std::size_t maxEntries, std::size_t maxKeyBytes);

  // The held size of the block in the box, or measure()'s, kept.
  template <class Measure>
  CGSize sizeOf(const TextBlock& block, CGSize box, Measure&& measure) {
    if (maxEntries_ == 0) return measure();
    std::string key = keyOf(block, box);
    if (const CGSize* held = find(key)) return *held;
    CGSize size = measure();
    insert(std::move(key), size);
    return size;
  }

  std::size_t size() const { return entries_.size(); }
  std::size_t keyBytes() const { return keyBytes_; }
  std::size_t maxEntries() const { return maxEntries_; }
  std::size_t maxKeyBytes() const { return maxKeyBytes_; }
  void clear();

  static std::string keyOf(const TextBlock& block, CGSize box);

 private:
  using Entry = std::pair<std::string, CGSize>;
  // Marks the entry as the most recently used.
  const CGSize* find(const std::string& key);
  void insert(std::string key, CGSize size);
  void evictOldest();

  std::size_t maxEntries_, maxKeyBytes_;
  std::size_t keyBytes_ = 0;
  std::list<Entry> entries_;  // the most recently used first
  // Views into the keys held by the list's nodes, which never move.
  std::unordered_map<std::string_view, std::list<Entry>::iterator> index_;
};
