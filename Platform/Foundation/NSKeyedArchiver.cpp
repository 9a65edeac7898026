#include "Platform/Foundation/NSKeyedArchiver.h"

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
  std::vector<Object> keys, values;  // scratch for popFrame
  std::unordered_set<uint64_t> conditionalOnly;
  NSArchiveUidTable uids;
  std::vector<Ref<NSObject>> kept;  // keeps encoded objects (and their addresses) alive
  Ref<NSMutableData> destination;
  std::string bytes;
  bool finished = false;
  bool failed = false;
  // What kind of value each class of object is, and the class records written for it, found by
  // the address of the class's type information (hashing type names, and the dozen dynamic casts
  // that tell the kind, dominated the writing of archives of thousands of objects of a few
  // classes). A class may name itself differently per object, so records are kept by name.
  struct Kinds {
    ValueForm form = ValueForm::custom;
    std::vector<std::pair<std::string, uint64_t>> classRecords;
  };
  std::unordered_map<const void*, Kinds> kinds;
  Kinds& kindsOf(const NSObject& object) {
    auto [at, fresh] = kinds.try_emplace(static_cast<const void*>(&typeid(object)));
    if (fresh) at->second.form = valueFormOf(object);
    return at->second;
  }
  std::unordered_map<std::string, uint64_t> classUids;

  uint64_t reserveSlot() {
    slots.push_back(nullString);
    return slots.size() - 1;
  }
  std::vector<Field>& fields() { return frames[depth]; }
  void pushFrame() {
    if (++depth == frames.size()) frames.emplace_back();
    frames[depth].clear();
  }
  // The dictionary of the innermost frame, which is then left.
  Object popFrame() {
    std::vector<Field>& open = frames[depth];
    keys.clear();
    values.clear();
    for (const Field& field : open) {
      keys.push_back(field.key);
      values.push_back(field.value);
    }
    Object dictionary = plist.dictionary(keys, values);
    for (std::size_t i = 0; i < open.size(); ++i) {
      if (open[i].conditionalUid) conditionalReferences.push_back({dictionary, open.size() + i, open[i].conditionalUid});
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
    destination.reset();
    bytes.clear();
    finished = failed = false;
    for (auto& [type, each] : kinds) each.classRecords.clear();
    classUids.clear();
    nullString = plist.string("$null");
    slots.push_back(nullString);
    classKey = plist.string("$class");
    objectsKey = plist.string("NS.objects");
    stringKey = plist.string("NS.string");
    dataKey = plist.string("NS.data");
    timeKey = plist.string("NS.time");
  }
  // Lets go of every object of the archive.
  void release() {
    kept.clear();
    destination.reset();
  }
  // Roughly the memory held, in bytes.
  std::size_t footprint() const {
    return plist.footprint() + uids.capacity() * 16 + kept.capacity() * sizeof(Ref<NSObject>) +
           slots.capacity() * sizeof(Object) + bytes.capacity();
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

const std::string& NSKeyedArchiver::archiveBytes() const { return state_->bytes; }

void NSKeyedArchiver::fail(const char* reason) {
  if (!state_->failed) std::fprintf(stderr, "NSKeyedArchiver: %s\n", reason);
  state_->failed = true;
}

// Sets a key of the current dictionary; a key written again keeps its place and takes the new value.
void NSKeyedArchiver::setItem(const std::string& key, uint32_t value, uint64_t conditionalUid) {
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
  if (const uint64_t known = s.uids.find(written.get()); known != NSArchiveUidTable::kAbsent) {
    auto pending = s.conditionalOnly.find(known);
    if (pending == s.conditionalOnly.end()) return known;  // written, or being written
    uid = known;
    s.conditionalOnly.erase(pending);
  } else {
    uid = s.reserveSlot();
    s.uids.insert(written.get(), uid);
    s.kept.push_back(written);
  }
  const ValueForm form = s.kindsOf(*written).form;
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
  s.addField(s.classKey, s.plist.uid(classReference(*written)));
  s.slots[uid] = s.popFrame();
  return uid;
}

uint64_t NSKeyedArchiver::classReference(const NSObject& object) {
  State& s = *state_;
  std::string name = object.className();
  State::Kinds& kinds = s.kindsOf(object);
  for (const auto& [recorded, uid] : kinds.classRecords) {
    if (recorded == name) return uid;
  }
  if (auto known = s.classUids.find(name); known != s.classUids.end()) {
    kinds.classRecords.emplace_back(name, known->second);
    return known->second;
  }
  std::vector<State::Object> chain;
  for (const std::string& each : classChainOf(object)) chain.push_back(s.plist.string(each));
  const State::Object keys[] = {s.plist.string("$classname"), s.plist.string("$classes")};
  const State::Object values[] = {s.plist.string(name), s.plist.array(chain)};
  const uint64_t uid = s.reserveSlot();
  s.slots[uid] = s.plist.dictionary(keys, values);
  kinds.classRecords.emplace_back(name, uid);
  s.classUids.emplace(std::move(name), uid);
  return uid;
}

void NSKeyedArchiver::encodeObjectForKey(const Ref<NSObject>& object, const std::string& key) {
  if (state_->finished) return;
  uint64_t uid = encodeReference(object);
  setItem(key, state_->plist.uid(uid));
}

void NSKeyedArchiver::encodeConditionalObjectForKey(const Ref<NSObject>& object, const std::string& key) {
  State& s = *state_;
  if (s.finished) return;
  Ref<NSObject> written = object ? object->replacementObjectForCoder(*this) : nullptr;
  if (!written) {
    setItem(key, s.plist.uid(0));
    return;
  }
  if (const uint64_t known = s.uids.find(written.get()); known != NSArchiveUidTable::kAbsent) {
    const bool pending = s.conditionalOnly.count(known) > 0;
    setItem(key, s.plist.uid(known), pending ? known : 0);
    return;
  }
  // Reserve the object's place; it is filled if something writes the object unconditionally.
  const uint64_t uid = s.reserveSlot();
  s.uids.insert(written.get(), uid);
  s.kept.push_back(written);
  s.conditionalOnly.insert(uid);
  setItem(key, s.plist.uid(uid), uid);
}

void NSKeyedArchiver::encodeBoolForKey(bool value, const std::string& key) {
  if (!state_->finished) setItem(key, state_->plist.boolean(value));
}
void NSKeyedArchiver::encodeIntForKey(int value, const std::string& key) { encodeInt64ForKey(value, key); }
void NSKeyedArchiver::encodeInt32ForKey(int32_t value, const std::string& key) { encodeInt64ForKey(value, key); }
void NSKeyedArchiver::encodeIntegerForKey(NSInteger value, const std::string& key) { encodeInt64ForKey(value, key); }
void NSKeyedArchiver::encodeInt64ForKey(int64_t value, const std::string& key) {
  if (!state_->finished) setItem(key, state_->plist.integer(static_cast<uint64_t>(value)));
}
void NSKeyedArchiver::encodeDoubleForKey(double value, const std::string& key) {
  if (!state_->finished) setItem(key, state_->plist.real(value));
}
void NSKeyedArchiver::encodeFloatForKey(float value, const std::string& key) { encodeDoubleForKey(value, key); }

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
  s.kept.clear();
  s.uids.clear();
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
    case NSNumber::Kind::Bool:
      return plist.boolean(number.boolValue());
    case NSNumber::Kind::Signed:
      return plist.integer(static_cast<uint64_t>(number.longLongValue()));
    case NSNumber::Kind::Unsigned:
      return plist.integer(number.unsignedLongLongValue());
    case NSNumber::Kind::Float:
    case NSNumber::Kind::Double:
      break;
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
    default:
      return;  // null has no contents; bare values never get here
  }
}
