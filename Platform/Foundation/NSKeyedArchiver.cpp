#include "Platform/Foundation/NSKeyedArchiver.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Platform/Foundation/NSArchiveUidTable.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSAtomicFile.h"
#include "Platform/Foundation/NSBinaryPropertyListBuilder.h"
#include "Platform/Foundation/NSData.h"
#include "Platform/Foundation/NSDate.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSIndexSet.h"
#include "Platform/Foundation/NSKeyedArchiveFormat.h"
#include "Platform/Foundation/NSNull.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSPropertyListLimits.h"
#include "Platform/Foundation/NSSet.h"
#include "Platform/Foundation/NSString.h"

using namespace NSKeyedArchiveFormat;

struct NSKeyedArchiver::ClassKinds {
  ValueForm form = ValueForm::custom;
  // By the address of the name the objects gave (the same static string for most classes);
  // the objects are kept alive, so no address is reused within an archive.
  std::vector<std::pair<const std::string*, uint64_t>> classRecords;
};

struct NSKeyedArchiver::State {
  using Object = NSBinaryPropertyListBuilder::Object;
  NSBinaryPropertyListBuilder plist;
  Object nullString = 0;
  // The value of each $objects entry by uid; "$null" until the object is written.
  std::vector<Object> slots;
  // One key of the dictionary being written; a conditional reference keeps the uid it refers to,
  // to be turned into uid 0 if that object is never written unconditionally.
  struct Field {
    Object key;
    Object value;
    uint64_t conditionalUid;
  };
  // The dictionaries being written, the top level first; frames past `depth` are kept for reuse.
  std::vector<std::vector<Field>> frames{1};
  std::size_t depth = 0;
  struct Patch {
    Object dictionary;
    std::size_t reference;
    uint64_t uid;
  };
  std::vector<Patch> conditionalReferences;
  std::unordered_set<uint64_t> conditionalOnly;
  // Objects' uids are told by the tag each object carries while this archiver is the only one
  // writing tags (one archiver at a time, of any thread, may); any other archiver keeps a table.
  bool ownsTags = false;
  uint32_t serial = 0;
  NSArchiveUidTable uids;
  // Every object written, by uid (null for class records).
  std::vector<const NSObject*> addresses;
  // Without tags, objects are found by address, so the objects (and their addresses) are kept
  // alive until the archive is finished. A tag needs no such thing: an object made later at the
  // address of one that has gone starts with no tag.
  std::vector<Ref<NSObject>> kept;
  Ref<NSMutableData> destination;
  // The finished archive; it holds an earlier archive's bytes until this one is finished, so
  // that writing over them touches no fresh memory.
  std::string bytes;
  bool haveBytes = false;
  bool finished = false;
  bool failed = false;
  // What kind of value each class of object is, and the class records written for it, found by
  // the address of the class's type information (hashing type names, and the dozen dynamic casts
  // that tell the kind, dominated the writing of archives of thousands of objects of a few
  // classes). A class may name itself differently per object, so records are kept by name.
  std::unordered_map<const void*, ClassKinds> kinds;
  // The last classes looked up, in a small table in front of the map (nodes of a map keep their
  // addresses as it grows).
  struct RecentKind {
    const void* type = nullptr;
    ClassKinds* kinds = nullptr;
  };
  std::array<RecentKind, 64> recentKinds{};
  ClassKinds& kindsOf(const NSObject& object) {
    const void* type = &typeid(object);
    RecentKind& recent = recentKinds[(reinterpret_cast<uintptr_t>(type) >> 4) % recentKinds.size()];
    if (recent.type == type) return *recent.kinds;
    auto [at, fresh] = kinds.try_emplace(type);
    if (fresh) at->second.form = valueFormOf(object);
    recent = {type, &at->second};
    return at->second;
  }
  std::unordered_map<std::string, uint64_t> classUids;

  uint64_t reserveSlot() {
    slots.push_back(nullString);
    addresses.push_back(nullptr);
    return slots.size() - 1;
  }
  // The uid of an object written or reserved in this archive, or kAbsent.
  uint64_t uidOf(const NSObject* object) const {
    if (!ownsTags) return uids.find(object);
    const uint64_t tag = object->archiveTag_;
    if ((tag >> 32) != serial) return NSArchiveUidTable::kAbsent;
    const uint64_t uid = tag & 0xFFFFFFFFu;
    // A tag of this serial left from archives of long ago cannot pass for one of this archive.
    return uid < addresses.size() && addresses[uid] == object ? uid : NSArchiveUidTable::kAbsent;
  }
  // A new uid for the object, which is kept.
  uint64_t add(const Ref<NSObject>& object) {
    const uint64_t uid = reserveSlot();
    addresses[uid] = object.get();
    if (ownsTags) {
      object->archiveTag_ = (uint64_t{serial} << 32) | uid;
    } else {
      uids.insert(object.get(), uid);
      kept.push_back(object);
    }
    return uid;
  }
  std::vector<Field>& fields() { return frames[depth]; }
  void pushFrame() {
    if (++depth == frames.size()) frames.emplace_back();
    frames[depth].clear();
  }
  // The dictionary of the innermost frame, which is then left.
  Object popFrame() {
    std::vector<Field>& open = frames[depth];
    Object dictionary = plist.dictionary(
        open.size(), [&open](std::size_t i) { return open[i].key; }, [&open](std::size_t i) { return open[i].value; });
    for (std::size_t i = 0; i < open.size(); ++i) {
      if (open[i].conditionalUid)
        conditionalReferences.push_back({dictionary, open.size() + i, open[i].conditionalUid});
    }
    open.clear();
    if (depth > 0) --depth;
    return dictionary;
  }
  void addField(Object key, Object value) { fields().push_back({key, value, 0}); }
  // Keys every archive uses, made once per archive.
  Object classKey = 0, objectsKey = 0, stringKey = 0, dataKey = 0, timeKey = 0;

  // Readies the state for a new archive, keeping the memory of an earlier one: a large archive
  // fills tens of megabytes of tables, and touching fresh pages for them took longer than
  // writing the archive itself.
  void begin() {
    plist.reset();
    slots.clear();
    frames.resize(1);
    frames[0].clear();
    depth = 0;
    conditionalReferences.clear();
    conditionalOnly.clear();
    uids.clear();
    kept.clear();
    addresses.clear();
    destination.reset();
    haveBytes = false;
    finished = failed = false;
    takeTags();
    for (auto& [type, each] : kinds) each.classRecords.clear();
    classUids.clear();
    nullString = plist.string("$null");
    reserveSlot();
    classKey = plist.string("$class");
    objectsKey = plist.string("NS.objects");
    stringKey = plist.string("NS.string");
    dataKey = plist.string("NS.data");
    timeKey = plist.string("NS.time");
  }
  // Lets go of every object of the archive, and of the tags.
  void release() {
    kept.clear();
    destination.reset();
    releaseTags();
  }
  void releaseTags() {
    if (ownsTags) tagOwner().store(false, std::memory_order_release);
    ownsTags = false;
  }
  static std::atomic<bool>& tagOwner() {
    static std::atomic<bool> taken{false};
    return taken;
  }
  void takeTags() {
    static std::atomic<uint32_t> serials{0};
    bool expected = false;
    ownsTags = tagOwner().compare_exchange_strong(expected, true, std::memory_order_acquire);
    do {
      serial = serials.fetch_add(1, std::memory_order_relaxed) + 1;
    } while (serial == 0);  // tags of objects never archived read 0
  }
  // Roughly the memory held, in bytes.
  std::size_t footprint() const {
    return plist.footprint() + uids.capacity() * 16 + kept.capacity() * sizeof(Ref<NSObject>) +
           addresses.capacity() * sizeof(const NSObject*) + slots.capacity() * sizeof(Object) + bytes.capacity();
  }
};

// The memory kept from one archive to the next on each thread is bounded, so that one huge
// archive does not hold its tables for the rest of the run.
constexpr std::size_t kKeptArchiverMemory = 64u << 20;

std::unique_ptr<NSKeyedArchiver::State>& NSKeyedArchiver::spareState() {
  thread_local std::unique_ptr<State> spare;
  return spare;
}

NSKeyedArchiver::NSKeyedArchiver() {
  state_ = std::move(spareState());
  if (!state_) state_ = std::make_unique<State>();
  state_->begin();
}

NSKeyedArchiver::~NSKeyedArchiver() {
  state_->release();
  if (state_->footprint() <= kKeptArchiverMemory) spareState() = std::move(state_);
}

Ref<NSKeyedArchiver> NSKeyedArchiver::initRequiringSecureCoding(bool) {
  if (!super::init()) return nullptr;
  return self<NSKeyedArchiver>();
}

bool NSKeyedArchiver::encodingFailed() const { return state_->failed; }

const std::string& NSKeyedArchiver::archiveBytes() const {
  static const std::string none;
  return state_->haveBytes ? state_->bytes : none;
}

void NSKeyedArchiver::fail(const char* reason) {
  if (!state_->failed) std::fprintf(stderr, "NSKeyedArchiver: %s\n", reason);
  state_->failed = true;
}

// Sets a key of the current dictionary; a key written again keeps its place and takes the new value.
void NSKeyedArchiver::setItem(std::string_view key, uint32_t value, uint64_t conditionalUid) {
  State& s = *state_;
  const State::Object stored = !key.empty() && key[0] == '$' ? s.plist.string(archiveKey(key)) : s.plist.string(key);
  for (State::Field& field : s.fields()) {
    if (field.key == stored) {
      field.value = value;
      field.conditionalUid = conditionalUid;
      return;
    }
  }
  s.fields().push_back({stored, value, conditionalUid});
}

uint64_t NSKeyedArchiver::encodeReference(const Ref<NSObject>& object) {
  State& s = *state_;
  if (!object || s.failed) return 0;
  Ref<NSObject> written = object->replacementObjectForCoder(*this);
  if (!written) return 0;
  uint64_t uid;
  if (const uint64_t known = s.uidOf(written.get()); known != NSArchiveUidTable::kAbsent) {
    auto pending = s.conditionalOnly.find(known);
    if (pending == s.conditionalOnly.end()) return known;  // written, or being written
    uid = known;
    s.conditionalOnly.erase(pending);
  } else {
    uid = s.add(written);
  }
  ClassKinds& kinds = s.kindsOf(*written);
  const ValueForm form = kinds.form;
  if (isBare(form)) {
    s.slots[uid] = bareValue(*written, form);
    return uid;
  }
  if (s.depth >= static_cast<std::size_t>(NSPropertyListLimits::kMaxDepth)) {
    fail("objects nest too deeply to archive");
    return 0;
  }
  if (form == ValueForm::custom && !written->supportsCoding()) {
    std::string reason = "objects of class " + written->className() + " do not archive themselves";
    fail(reason.c_str());
    return 0;
  }
  s.pushFrame();
  if (form == ValueForm::custom) {
    written->encodeWithCoder(*this);
  } else {
    encodeBuiltInContents(*written, form);
  }
  s.addField(s.classKey, s.plist.uid(classReference(*written, kinds)));
  s.slots[uid] = s.popFrame();
  return uid;
}

uint64_t NSKeyedArchiver::classReference(const NSObject& object, ClassKinds& kinds) {
  State& s = *state_;
  const std::string& name = object.className();
  for (const auto& [recorded, uid] : kinds.classRecords) {
    if (recorded == &name) return uid;
  }
  uint64_t uid;
  if (auto known = s.classUids.find(name); known != s.classUids.end()) {
    uid = known->second;
  } else {
    std::vector<State::Object> chain;
    for (const std::string& each : classChainOf(object)) chain.push_back(s.plist.string(each));
    const State::Object keys[] = {s.plist.string("$classname"), s.plist.string("$classes")};
    const State::Object values[] = {s.plist.string(name), s.plist.array(chain)};
    uid = s.reserveSlot();
    s.slots[uid] = s.plist.dictionary(keys, values);
    s.classUids.emplace(name, uid);
  }
  // Objects naming themselves one by one would make this list as long as the archive.
  if (kinds.classRecords.size() < 8) kinds.classRecords.emplace_back(&name, uid);
  return uid;
}

void NSKeyedArchiver::encodeObjectForKey(const Ref<NSObject>& object, std::string_view key) {
  if (state_->finished) return;
  uint64_t uid = encodeReference(object);
  setItem(key, state_->plist.uid(uid));
}

void NSKeyedArchiver::encodeConditionalObjectForKey(const Ref<NSObject>& object, std::string_view key) {
  State& s = *state_;
  if (s.finished) return;
  Ref<NSObject> written = object ? object->replacementObjectForCoder(*this) : nullptr;
  if (!written) {
    setItem(key, s.plist.uid(0));
    return;
  }
  if (const uint64_t known = s.uidOf(written.get()); known != NSArchiveUidTable::kAbsent) {
    const bool pending = s.conditionalOnly.count(known) > 0;
    setItem(key, s.plist.uid(known), pending ? known : 0);
    return;
  }
  // Reserve the object's place; it is filled if something writes the object unconditionally.
  const uint64_t uid = s.add(written);
  s.conditionalOnly.insert(uid);
  setItem(key, s.plist.uid(uid), uid);
}

// Each string written this way is an object of its own in $objects, as a fresh NSString would be.
void NSKeyedArchiver::encodeStringForKey(std::string_view text, std::string_view key) {
  State& s = *state_;
  if (s.finished || s.failed) return;
  const uint64_t uid = s.reserveSlot();
  s.slots[uid] = s.plist.string(text);
  setItem(key, s.plist.uid(uid));
}

void NSKeyedArchiver::encodeBoolForKey(bool value, std::string_view key) {
  if (!state_->finished) setItem(key, state_->plist.boolean(value));
}
void NSKeyedArchiver::encodeIntForKey(int value, std::string_view key) { encodeInt64ForKey(value, key); }
void NSKeyedArchiver::encodeInt32ForKey(int32_t value, std::string_view key) { encodeInt64ForKey(value, key); }
void NSKeyedArchiver::encodeIntegerForKey(NSInteger value, std::string_view key) { encodeInt64ForKey(value, key); }
void NSKeyedArchiver::encodeInt64ForKey(int64_t value, std::string_view key) {
  if (!state_->finished) setItem(key, state_->plist.integer(static_cast<uint64_t>(value)));
}
void NSKeyedArchiver::encodeDoubleForKey(double value, std::string_view key) {
  if (!state_->finished) setItem(key, state_->plist.real(value));
}
void NSKeyedArchiver::encodeFloatForKey(float value, std::string_view key) { encodeDoubleForKey(value, key); }

void NSKeyedArchiver::finishEncoding() {
  State& s = *state_;
  if (s.finished) return;
  s.finished = true;
  if (s.failed) return;
  s.depth = 0;
  const State::Object top = s.popFrame();
  const State::Object nowhere = s.plist.uid(0);
  for (const State::Patch& patch : s.conditionalReferences) {
    if (s.conditionalOnly.count(patch.uid)) s.plist.replaceReference(patch.dictionary, patch.reference, nowhere);
  }
  const State::Object objects = s.plist.array(s.slots);
  const State::Object keys[] = {s.plist.string("$archiver"), s.plist.string("$objects"), s.plist.string("$top"),
                                s.plist.string("$version")};
  const State::Object values[] = {s.plist.string("NSKeyedArchiver"), objects, top, s.plist.integer(100000)};
  s.plist.writeBytes(s.plist.dictionary(keys, values), s.bytes);
  s.haveBytes = true;
  s.kept.clear();
  s.uids.clear();
  s.releaseTags();
  if (s.destination) s.destination->setData(NSData::dataWithString(s.bytes));
}

Ref<NSKeyedArchiver> NSKeyedArchiver::initForWritingWithMutableData(const Ref<NSMutableData>& data) {
  if (!super::init()) return nullptr;
  state_->destination = data;
  return self<NSKeyedArchiver>();
}

Ref<NSData> NSKeyedArchiver::encodedData() {
  finishEncoding();
  if (state_->failed) return nullptr;
  return NSData::dataWithString(state_->bytes);
}

Ref<NSData> NSKeyedArchiver::archivedDataWithRootObject(const Ref<NSObject>& root) {
  auto archiver = alloc<NSKeyedArchiver>()->initRequiringSecureCoding(false);
  archiver->encodeObjectForKey(root, "root");
  return archiver->encodedData();
}

bool NSKeyedArchiver::archiveRootObjectToFile(const Ref<NSObject>& root, const std::string& path) {
  auto archiver = alloc<NSKeyedArchiver>()->initRequiringSecureCoding(false);
  archiver->encodeObjectForKey(root, "root");
  archiver->finishEncoding();
  return !archiver->encodingFailed() && NSAtomicFile::writeBytes(path, archiver->archiveBytes());
}

uint32_t NSKeyedArchiver::bareValue(const NSObject& object, ValueForm form) {
  NSBinaryPropertyListBuilder& plist = state_->plist;
  if (form == ValueForm::string) return plist.string(static_cast<const NSString&>(object).string());
  if (form == ValueForm::data) {
    const auto& data = static_cast<const NSData&>(object);
    return plist.data(std::string_view(reinterpret_cast<const char*>(data.bytes()), data.length()));
  }
  const auto& number = static_cast<const NSNumber&>(object);
  switch (number.kind()) {
    case NSNumber::Kind::Bool: return plist.boolean(number.boolValue());
    case NSNumber::Kind::Signed: return plist.integer(static_cast<uint64_t>(number.longLongValue()));
    case NSNumber::Kind::Unsigned: return plist.integer(number.unsignedLongLongValue());
    case NSNumber::Kind::Float:
    case NSNumber::Kind::Double: break;
  }
  return plist.real(number.doubleValue());
}

void NSKeyedArchiver::encodeBuiltInContents(const NSObject& object, ValueForm form) {
  State& s = *state_;
  auto references = [&](const std::vector<Ref<NSObject>>& objects) {
    std::vector<State::Object> uids;
    uids.reserve(objects.size());
    for (const auto& each : objects) uids.push_back(s.plist.uid(encodeReference(each)));
    return s.plist.array(uids);
  };
  switch (form) {
    case ValueForm::mutableString:
      s.addField(s.stringKey, s.plist.string(static_cast<const NSMutableString&>(object).string()));
      return;
    case ValueForm::mutableData: {
      const auto& data = static_cast<const NSMutableData&>(object);
      s.addField(s.dataKey, s.plist.data(std::string_view(reinterpret_cast<const char*>(data.bytes()), data.length())));
      return;
    }
    case ValueForm::date:
      s.addField(s.timeKey, s.plist.real(static_cast<const NSDate&>(object).timeIntervalSinceReferenceDate()));
      return;
    case ValueForm::array: {
      const State::Object uids = references(static_cast<const NSArray&>(object).objects());
      s.addField(s.objectsKey, uids);
      return;
    }
    case ValueForm::set: {
      const State::Object uids = references(static_cast<const NSSet&>(object).objects());
      s.addField(s.objectsKey, uids);
      return;
    }
    case ValueForm::indexSet: {
      const auto& ranges = static_cast<const NSIndexSet&>(object).ranges();
      s.addField(s.plist.string("NSRangeCount"), s.plist.integer(ranges.size()));
      if (ranges.size() == 1) {
        s.addField(s.plist.string("NSLocation"), s.plist.integer(ranges[0].location));
        s.addField(s.plist.string("NSLength"), s.plist.integer(ranges[0].length));
      } else if (ranges.size() > 1) {
        s.addField(s.plist.string("NSRangeData"), s.plist.data(packedRanges(ranges)));
      }
      return;
    }
    case ValueForm::dictionary: {
      std::vector<Ref<NSObject>> keys, values;
      for (const auto& [key, value] : static_cast<const NSDictionary&>(object).entries()) {
        keys.push_back(key);
        values.push_back(value);
      }
      const State::Object keyUids = references(keys);
      const State::Object valueUids = references(values);
      s.addField(s.plist.string("NS.keys"), keyUids);
      s.addField(s.objectsKey, valueUids);
      return;
    }
    default: return;  // null has no contents; bare values never get here
  }
}
