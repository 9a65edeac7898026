#include "Platform/Foundation/NSKeyedArchiver.h"

#include <plist/plist.h>

#include <cstdio>
#include <map>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSAtomicFile.h"
#include "Platform/Foundation/NSBinaryPropertyListWriter.h"
#include "Platform/Foundation/NSData.h"
#include "Platform/Foundation/NSDate.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSIndexSet.h"
#include "Platform/Foundation/NSKeyedArchiveFormat.h"
#include "Platform/Foundation/NSNull.h"
#include "Platform/Foundation/NSPropertyListNodes.h"
#include "Platform/Foundation/NSPropertyListLimits.h"
#include "Platform/Foundation/NSSet.h"
#include "Platform/Foundation/NSString.h"

using namespace NSKeyedArchiveFormat;

struct NSKeyedArchiver::State {
  NSPropertyListLimits::OwnedPlist objects{plist_new_array()};
  // The objects by uid, gathered into `objects` when the archive is finished: the property-list
  // library replaces array items in linear time, which made large archives quadratic.
  std::vector<plist_t> slots;
  NSPropertyListLimits::OwnedPlist top{plist_new_dict()};
  // The dictionary of the object being encoded; the top level when none is.
  std::vector<plist_t> current;
  std::map<const NSObject*, uint64_t> uids;
  std::vector<Ref<NSObject>> kept;  // keeps encoded objects (and their addresses) alive
  std::map<std::string, uint64_t> classUids;
  // Objects so far written only conditionally, and the references to patch if they stay so.
  std::map<uint64_t, std::vector<plist_t>> conditionalOnly;
  Ref<NSMutableData> destination;
  std::string bytes;
  bool finished = false;
  bool failed = false;
  // What kind of value each class of object is. Telling it takes a dozen dynamic casts, which
  // dominated the writing of archives holding thousands of objects of a few classes.
  struct Kinds {
    bool bare;
    bool builtIn;
  };
  std::unordered_map<std::type_index, Kinds> kinds;
  const Kinds& kindsOf(const NSObject& object) {
    auto [at, fresh] = kinds.try_emplace(std::type_index(typeid(object)), Kinds{false, false});
    if (fresh) at->second = Kinds{isBareValue(object), isBuiltInValue(object)};
    return at->second;
  }

  ~State() {
    for (plist_t slot : slots) plist_free(slot);
  }
  uint64_t reserveSlot(plist_t node) {
    slots.push_back(node);
    return slots.size() - 1;
  }
  void fillSlot(uint64_t uid, plist_t node) {
    plist_free(slots[uid]);
    slots[uid] = node;
  }
  plist_t target() const { return current.empty() ? static_cast<plist_t>(top.get()) : current.back(); }
};

NSKeyedArchiver::NSKeyedArchiver() : state_(std::make_unique<State>()) {
  state_->reserveSlot(plist_new_string("$null"));
}

NSKeyedArchiver::~NSKeyedArchiver() = default;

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

// Sets a key of the current dictionary. A value it replaces may be a conditional reference
// waiting to be patched; it is forgotten first, since libplist frees it.
void NSKeyedArchiver::setItem(const std::string& key, plist_t value) {
  plist_t dict = state_->target();
  std::string stored = archiveKey(key);
  if (plist_t old = plist_dict_get_item(dict, stored.c_str()); old && plist_get_node_type(old) == PLIST_UID) {
    for (auto& [uid, references] : state_->conditionalOnly) std::erase(references, old);
  }
  plist_dict_set_item(dict, stored.c_str(), value);
}

uint64_t NSKeyedArchiver::encodeReference(const Ref<NSObject>& object) {
  State& s = *state_;
  if (!object || s.failed) return 0;
  Ref<NSObject> written = object->replacementObjectForCoder(*this);
  if (!written) return 0;
  uint64_t uid;
  if (auto known = s.uids.find(written.get()); known != s.uids.end()) {
    auto pending = s.conditionalOnly.find(known->second);
    if (pending == s.conditionalOnly.end()) return known->second;  // written, or being written
    uid = known->second;
    s.conditionalOnly.erase(pending);
  } else {
    uid = s.reserveSlot(plist_new_string("$null"));
    s.uids[written.get()] = uid;
    s.kept.push_back(written);
  }
  const State::Kinds kinds = s.kindsOf(*written);
  if (plist_t bare = kinds.bare ? NSPropertyListNodes::scalarNode(*written) : nullptr) {
    s.fillSlot(uid, bare);
    return uid;
  }
  if (s.current.size() >= static_cast<std::size_t>(NSPropertyListLimits::kMaxDepth)) {
    fail("objects nest too deeply to archive");
    return 0;
  }
  if (!kinds.builtIn && !written->supportsCoding()) {
    std::string reason = "objects of class " + written->className() + " do not archive themselves";
    fail(reason.c_str());
    return 0;
  }
  plist_t dict = plist_new_dict();
  // The dictionary takes its place before its contents are written, so that it belongs to the
  // archive whatever happens while they are.
  s.fillSlot(uid, dict);
  s.current.push_back(dict);
  if (!(kinds.builtIn && encodeBuiltInContents(*written))) written->encodeWithCoder(*this);
  s.current.pop_back();
  plist_dict_set_item(dict, "$class", plist_new_uid(classReference(*written)));
  return uid;
}

uint64_t NSKeyedArchiver::classReference(const NSObject& object) {
  State& s = *state_;
  std::string name = object.className();
  if (auto known = s.classUids.find(name); known != s.classUids.end()) return known->second;
  plist_t record = plist_new_dict();
  plist_dict_set_item(record, "$classname", plist_new_string(name.c_str()));
  plist_t chain = plist_new_array();
  for (const std::string& each : classChainOf(object)) plist_array_append_item(chain, plist_new_string(each.c_str()));
  plist_dict_set_item(record, "$classes", chain);
  uint64_t uid = s.reserveSlot(record);
  s.classUids[name] = uid;
  return uid;
}

void NSKeyedArchiver::encodeObjectForKey(const Ref<NSObject>& object, const std::string& key) {
  if (state_->finished) return;
  uint64_t uid = encodeReference(object);
  setItem(key, plist_new_uid(uid));
}

void NSKeyedArchiver::encodeConditionalObjectForKey(const Ref<NSObject>& object, const std::string& key) {
  if (state_->finished) return;
  if (!object) {
    setItem(key, plist_new_uid(0));
    return;
  }
  Ref<NSObject> written = object->replacementObjectForCoder(*this);
  if (!written) {
    setItem(key, plist_new_uid(0));
    return;
  }
  plist_t reference;
  if (auto known = state_->uids.find(written.get()); known != state_->uids.end()) {
    reference = plist_new_uid(known->second);
    if (auto pending = state_->conditionalOnly.find(known->second); pending != state_->conditionalOnly.end()) {
      pending->second.push_back(reference);
    }
  } else {
    // Reserve the object's place; it is filled if something writes the object unconditionally.
    uint64_t uid = state_->reserveSlot(plist_new_string("$null"));
    state_->uids[written.get()] = uid;
    state_->kept.push_back(written);
    reference = plist_new_uid(uid);
    state_->conditionalOnly[uid].push_back(reference);
  }
  setItem(key, reference);
}

void NSKeyedArchiver::encodeBoolForKey(bool value, const std::string& key) {
  if (!state_->finished) setItem(key, plist_new_bool(value));
}
void NSKeyedArchiver::encodeIntForKey(int value, const std::string& key) { encodeInt64ForKey(value, key); }
void NSKeyedArchiver::encodeInt32ForKey(int32_t value, const std::string& key) { encodeInt64ForKey(value, key); }
void NSKeyedArchiver::encodeIntegerForKey(NSInteger value, const std::string& key) { encodeInt64ForKey(value, key); }
void NSKeyedArchiver::encodeInt64ForKey(int64_t value, const std::string& key) {
  if (!state_->finished) setItem(key, plist_new_uint(static_cast<uint64_t>(value)));
}
void NSKeyedArchiver::encodeDoubleForKey(double value, const std::string& key) {
  if (!state_->finished) setItem(key, plist_new_real(value));
}
void NSKeyedArchiver::encodeFloatForKey(float value, const std::string& key) { encodeDoubleForKey(value, key); }

void NSKeyedArchiver::finishEncoding() {
  State& s = *state_;
  if (s.finished) return;
  s.finished = true;
  for (auto& [uid, references] : s.conditionalOnly) {
    for (plist_t reference : references) plist_set_uid_val(reference, 0);
  }
  if (s.failed) return;
  for (plist_t slot : s.slots) plist_array_append_item(s.objects.get(), slot);
  s.slots.clear();
  plist_t root = plist_new_dict();
  plist_dict_set_item(root, "$archiver", plist_new_string("NSKeyedArchiver"));
  plist_dict_set_item(root, "$objects", static_cast<plist_t>(s.objects.release()));
  plist_dict_set_item(root, "$top", static_cast<plist_t>(s.top.release()));
  plist_dict_set_item(root, "$version", plist_new_uint(100000));
  s.bytes = NSBinaryPropertyListWriter::binaryPropertyList(root);
  plist_free(root);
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

bool NSKeyedArchiver::encodeBuiltInContents(const NSObject& object) {
  plist_t dict = state_->target();
  auto references = [&](const std::vector<Ref<NSObject>>& objects) {
    plist_t array = plist_new_array();
    std::vector<uint64_t> uids;
    uids.reserve(objects.size());
    for (const auto& each : objects) uids.push_back(encodeReference(each));
    for (uint64_t uid : uids) plist_array_append_item(array, plist_new_uid(uid));
    return array;
  };
  if (auto text = dynamic_cast<const NSMutableString*>(&object)) {
    plist_dict_set_item(dict, "NS.string", plist_new_string(text->UTF8String()));
    return true;
  }
  if (auto data = dynamic_cast<const NSMutableData*>(&object)) {
    plist_dict_set_item(dict, "NS.data", plist_new_data(reinterpret_cast<const char*>(data->bytes()), data->length()));
    return true;
  }
  if (auto date = dynamic_cast<const NSDate*>(&object)) {
    plist_dict_set_item(dict, "NS.time", plist_new_real(date->timeIntervalSinceReferenceDate()));
    return true;
  }
  if (auto array = dynamic_cast<const NSArray*>(&object)) {
    plist_t uids = references(array->objects());
    plist_dict_set_item(dict, "NS.objects", uids);
    return true;
  }
  if (auto indexes = dynamic_cast<const NSIndexSet*>(&object)) {
    const auto& ranges = indexes->ranges();
    plist_dict_set_item(dict, "NSRangeCount", plist_new_uint(ranges.size()));
    if (ranges.size() == 1) {
      plist_dict_set_item(dict, "NSLocation", plist_new_uint(ranges[0].location));
      plist_dict_set_item(dict, "NSLength", plist_new_uint(ranges[0].length));
    } else if (ranges.size() > 1) {
      std::string packed = packedRanges(ranges);
      plist_dict_set_item(dict, "NSRangeData", plist_new_data(packed.data(), packed.size()));
    }
    return true;
  }
  if (auto set = dynamic_cast<const NSSet*>(&object)) {
    plist_t uids = references(set->objects());
    plist_dict_set_item(dict, "NS.objects", uids);
    return true;
  }
  if (auto dictionary = dynamic_cast<const NSDictionary*>(&object)) {
    std::vector<Ref<NSObject>> keys, values;
    for (const auto& [key, value] : dictionary->entries()) {
      keys.push_back(key);
      values.push_back(value);
    }
    plist_t keyUids = references(keys);
    plist_t valueUids = references(values);
    plist_dict_set_item(dict, "NS.keys", keyUids);
    plist_dict_set_item(dict, "NS.objects", valueUids);
    return true;
  }
  return dynamic_cast<const NSNull*>(&object) != nullptr;
}
