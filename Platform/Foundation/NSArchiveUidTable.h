#pragma once
// The uid of each object a keyed archiver has written, by the object's address: an
// open-addressing table, since archives of tens of thousands of objects spent a fifth of their
// time in a node-based map. Clearing it keeps its memory, for the next archive.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

class NSObject;

class NSArchiveUidTable {
 public:
  static constexpr uint64_t kAbsent = ~uint64_t{0};
  uint64_t find(const NSObject* object) const {
    if (slots_.empty()) return kAbsent;
    for (std::size_t i = indexOf(object);; i = (i + 1) & mask_) {
      const Slot& slot = slots_[i];
      if (slot.generation != generation_) return kAbsent;
      if (slot.object == object) return slot.uid;
    }
  }
  // Adds an object that is not in the table yet.
  void insert(const NSObject* object, uint64_t uid) {
    if ((size_ + 1) * 2 > slots_.size()) grow();
    std::size_t i = indexOf(object);
    while (slots_[i].generation == generation_) i = (i + 1) & mask_;
    slots_[i] = {object, static_cast<uint32_t>(uid), generation_};
    ++size_;
  }
  // Empties the table but keeps its memory: slots of an earlier generation count as free.
  void clear() {
    size_ = 0;
    if (++generation_ == 0) {
      std::fill(slots_.begin(), slots_.end(), Slot{});
      generation_ = 1;
    }
  }
  std::size_t capacity() const { return slots_.size(); }

 private:
  struct Slot {
    const NSObject* object = nullptr;
    uint32_t uid = 0;  // archives hold far fewer objects than this counts
    uint32_t generation = 0;
  };
  std::size_t indexOf(const NSObject* object) const {
    // Objects made together lie near one another, and so do their slots: the table is walked
    // in much the order the objects were made, which keeps it in the cache.
    return static_cast<std::size_t>(reinterpret_cast<uintptr_t>(object) >> 4) & mask_;
  }
  void grow() {
    std::vector<Slot> old = std::move(slots_);
    const uint32_t oldGeneration = generation_;
    slots_.assign(old.empty() ? 1024 : old.size() * 2, Slot{});
    mask_ = slots_.size() - 1;
    size_ = 0;
    generation_ = 1;
    for (const Slot& slot : old) {
      if (slot.generation == oldGeneration) insert(slot.object, slot.uid);
    }
  }
  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
  std::size_t size_ = 0;
  uint32_t generation_ = 1;
};
