/*
 * Rebuilds an object graph from a keyed archive held in memory. initForReadingWithBytes opens the
 * property list, checks its outer structure and makes $top the first context. Each decode call
 * then looks its key up in the innermost context's dictionary, and decodeReference turns a UID
 * into an object, pushing a context while that object's contents are read and popping it
 * afterwards. Results are kept by UID, so two references to one entry give the same object. The
 * first failure stays in the state and makes later lookups find nothing, so callers ask
 * decodingFailed once at the end. Class mappings and allowed names must be set before the objects
 * they concern are decoded.
 */
#include "Platform/Foundation/NSKeyedUnarchiver.h"

#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSAtomicFile.h"
#include "Platform/Foundation/NSBinaryPropertyListReader.h"
#include "Platform/Foundation/NSBinaryPropertyListWriter.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSData.h"
#include "Platform/Foundation/NSDate.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSIndexSet.h"
#include "Platform/Foundation/NSKeyedArchiveFormat.h"
#include "Platform/Foundation/NSNull.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSPropertyListLimits.h"
#include "Platform/Foundation/NSPropertyListNodes.h"
#include "Platform/Foundation/NSSet.h"
#include "Platform/Foundation/NSString.h"

using namespace NSKeyedArchiveFormat;

namespace {
// The lock and the map it guards are function-local statics, built on first use, so a mapping may
// be registered even while other files' statics are being initialized.
std::mutex& globalMapLock() {
  static std::mutex lock;
  return lock;
}
std::map<std::string, std::string>& globalClassMap() {
  static std::map<std::string, std::string> map;
  return map;
}

// Truncates towards zero and clamps, because casting a double outside the integer's range is
// undefined. For a 32-bit int, 3e9 gives 2147483647 and -1.9 gives -1; NaN, which would pass both
// comparisons, is turned into 0 first.
template <class Int>
Int saturate(double value) {
  if (std::isnan(value)) return 0;
  // The test must be >=: the largest int64_t, 2^63 - 1, becomes 2^63 as a double, and a value of
  // exactly 2^63 would not fit the cast.
  if (value >= static_cast<double>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
  if (value <= static_cast<double>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
  return static_cast<Int>(value);
}

// Chosen over the double version by the argument's type, so that large 64-bit integers keep every
// digit. 5000000000 read as a 32-bit int gives 2147483647; for int64_t itself neither limit can be
// passed.
template <class Int>
Int saturate(int64_t value) {
  if (value > static_cast<int64_t>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
  if (value < static_cast<int64_t>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
  return static_cast<Int>(value);
}

// A number stored under a key, whichever numeric kind it was written as.
struct StoredNumber {
  // Tells which of the two fields below holds the value; the other stays zero.
  bool isReal = false;
  int64_t integer = 0;
  double real = 0;
};

using Reader = NSBinaryPropertyListReader;
using Value = NSBinaryPropertyListReader::Object;

// Booleans count as the integers 0 and 1. A value of any other kind gives nullopt, which lets
// callers tell a stored 0 from something that is no number.
std::optional<StoredNumber> numberOf(const Reader& reader, Value value) {
  StoredNumber n;
  switch (reader.kindOf(value)) {
    case Reader::Kind::boolean: {
      bool b = false;
      reader.booleanValue(value, b);
      n.integer = b ? 1 : 0;
      return n;
    }
    case Reader::Kind::integer: reader.integerValue(value, n.integer); return n;
    case Reader::Kind::real:
      n.isReal = true;
      reader.realValue(value, n.real);
      return n;
    default: return std::nullopt;
  }
}

// Gives 0 for anything that is not a number; a number too large for Int gives the nearest limit
// instead of wrapping.
template <class Int>
Int integerOf(const Reader& reader, Value value) {
  auto n = numberOf(reader, value);
  if (!n) return 0;
  return n->isReal ? saturate<Int>(n->real) : saturate<Int>(n->integer);
}
}  // namespace

struct NSKeyedUnarchiver::State {
  // The archive's bytes (a binary list; an XML one is rewritten as binary first), read in place.
  std::string bytes;
  // Works on the bytes above, which must therefore not be changed or moved once it is opened.
  Reader reader;
  // The $objects array; a UID is an index into it, and count is its length.
  Value objects = Reader::kNone;
  uint64_t count = 0;
  // An entry is decoding while its contents are read. During that time decoded[uid] is null for a
  // built-in value, which is made only after its elements, but holds the new instance for a custom
  // class.
  enum Status : uint8_t { unseen, decoding, done };
  std::vector<Status> status;
  // Strong references by UID, which keep decoded objects alive as long as this state. A done entry
  // may be null, when initWithCoder or awakeAfterUsingCoder returned nothing.
  std::vector<Ref<NSObject>> decoded;
  // The dictionaries being read, innermost last, each with the objects still being decoded that
  // it was handed: they must not hold those strongly.
  struct Context {
    Value dict;    // kNone for the top level of an empty archive
    uint64_t uid;  // 0 for the top level
    // The UID of each unfinished object handed out, with its reference count just before it was
    // handed out.
    std::vector<std::pair<uint64_t, long>> backReferences;
  };
  std::vector<Context> contexts;
  // Archived name to the name used here, copied from the shared map when the unarchiver is
  // initialized.
  std::map<std::string, std::string> classMap;
  // Unset, any registered class may be decoded; set but empty, only the built-in ones.
  std::optional<std::set<std::string>> allowed;
  bool failed = false;
  std::string reason;

  // After a failure this finds nothing, so an initWithCoder still running gets nulls and zeros and
  // simply runs to its end. A key beginning with "$" goes through archiveKey as it did when
  // written, so a class asking for "$class" does not get the archive's own entry.
  Value valueForKey(std::string_view key) const {
    if (failed || contexts.empty() || contexts.back().dict == Reader::kNone) return Reader::kNone;
    if (!key.empty() && key[0] == '$') return reader.valueForKey(contexts.back().dict, archiveKey(key));
    return reader.valueForKey(contexts.back().dict, key);
  }
  Value item(uint64_t uid) const { return reader.item(objects, uid); }
};

NSKeyedUnarchiver::NSKeyedUnarchiver() : state_(std::make_unique<State>()) {}
NSKeyedUnarchiver::~NSKeyedUnarchiver() = default;

bool NSKeyedUnarchiver::decodingFailed() const { return state_->failed; }
const std::string& NSKeyedUnarchiver::failureReason() const { return state_->reason; }

// Keeps the first reason, since later ones are often its consequences: a bad element also makes
// the array around it report that it is malformed.
void NSKeyedUnarchiver::fail(const std::string& reason) {
  if (state_->failed) return;
  state_->failed = true;
  state_->reason = reason;
}

// Bad data does not make this return null; the unarchiver comes back with its failure set, and
// decodingFailed has to be asked.
Ref<NSKeyedUnarchiver> NSKeyedUnarchiver::initForReadingWithBytes(std::string bytes) {
  if (!super::init()) return nullptr;
  State& s = *state_;
  {
    // Copying under the lock lets later name lookups do without it.
    std::lock_guard<std::mutex> guard(globalMapLock());
    s.classMap = globalClassMap();
  }
  // Empty input is an empty archive and not a failure: the context has no dictionary, so every key
  // is simply absent.
  if (bytes.empty()) {
    s.contexts.push_back({Reader::kNone, 0, {}});
    return self<NSKeyedUnarchiver>();
  }
  // Anything without the binary signature is parsed as another form of property list and rewritten
  // as binary, so that the rest of the code needs only one reader.
  const bool binary = bytes.size() >= 8 && bytes.compare(0, 8, "bplist00") == 0;
  if (binary) {
    s.bytes = std::move(bytes);
  } else if (auto tree = NSPropertyListLimits::parse(bytes)) {
    s.bytes = NSBinaryPropertyListWriter::binaryPropertyList(static_cast<plist_t>(tree.get()), true);
  }
  std::string archiver;
  Value root = Reader::kNone;
  // The size limit is applied to the binary form, so a list that had to be rewritten is measured
  // after the rewriting.
  if (s.bytes.size() <= NSPropertyListLimits::kMaxBytes && s.reader.open(s.bytes)) root = s.reader.top();
  if (s.reader.kindOf(root) != Reader::Kind::dictionary) {
    fail("the data is not a property list");
  } else if (!s.reader.stringValue(s.reader.valueForKey(root, "$archiver"), archiver) ||
             archiver != "NSKeyedArchiver") {
    fail("the property list is not a keyed archive");
  } else {
    Value top = s.reader.valueForKey(root, "$top");
    s.objects = s.reader.valueForKey(root, "$objects");
    if (s.reader.kindOf(top) != Reader::Kind::dictionary || s.reader.kindOf(s.objects) != Reader::Kind::array) {
      fail("the archive has no $top or $objects");
    } else {
      s.count = s.reader.count(s.objects);
      // Both tables get one entry per archived object, so a UID below count is a valid index into
      // either.
      s.status.assign(static_cast<std::size_t>(s.count), State::unseen);
      s.decoded.assign(static_cast<std::size_t>(s.count), nullptr);
      // Reached only when all checks pass. After a failure contexts stays empty, which is why
      // valueForKey tests for that before using back().
      s.contexts.push_back({top, 0, {}});
    }
  }
  return self<NSKeyedUnarchiver>();
}

// Objects are decoded on request, so nothing is pending here, and keys can still be read
// afterwards.
void NSKeyedUnarchiver::finishDecoding() {}

// Names are compared after the class mapping, so the set must hold the names used here and not the
// archived ones. Built-in classes need not be listed.
void NSKeyedUnarchiver::setAllowedClassNames(const std::set<std::string>& classNames) { state_->allowed = classNames; }

// The new name comes first and the archived one second; both are strings, so swapping them would
// still compile.
void NSKeyedUnarchiver::setClassForClassName(const std::string& className, const std::string& archivedName) {
  state_->classMap[archivedName] = className;
}

// Reaches only unarchivers initialized afterwards, because each copies the map at that moment.
void NSKeyedUnarchiver::setClassForClassNameInEveryUnarchiver(const std::string& className,
                                                              const std::string& archivedName) {
  std::lock_guard<std::mutex> guard(globalMapLock());
  globalClassMap()[archivedName] = className;
}

// Looks up once and does not follow chains: with A mapped to B and B mapped to C, A gives B.
std::string NSKeyedUnarchiver::classNameForClassName(const std::string& archivedName) const {
  auto found = state_->classMap.find(archivedName);
  return found == state_->classMap.end() ? archivedName : found->second;
}

// With an allowed set, being listed is enough here; whether the class exists is found out when
// decodeReference makes the instance.
bool NSKeyedUnarchiver::isAllowedClassName(const std::string& name) const {
  if (isBuiltInClassName(name)) return true;
  if (state_->allowed) return state_->allowed->count(name) > 0;
  return NSClassFromString(name) != nullptr;
}

// Takes an entry from unseen through decoding to done, recursing through initWithCoder or
// decodeBuiltIn for what it refers to. UID 0 is the archive's "$null" and gives null without a
// failure.
Ref<NSObject> NSKeyedUnarchiver::decodeReference(uint64_t uid) {
  State& s = *state_;
  if (s.failed || uid == 0) return nullptr;
  if (uid >= s.count) {
    fail("a reference points past the archive's objects");
    return nullptr;
  }
  if (s.status[uid] == State::done) return s.decoded[uid];
  if (s.status[uid] == State::decoding) {
    // A built-in collection does not exist until its elements do, so there is nothing to hand to
    // an element that refers back to it.
    if (!s.decoded[uid]) {
      fail("a collection contains itself");
      return nullptr;
    }
    // An object holding itself could never be freed, and it has no need to refer to itself.
    if (s.contexts.back().uid == uid) {
      fail("an object of the archive refers to itself");
      return nullptr;
    }
    // An object that refers back to one still being decoded (a child to its parent) may only hold
    // it weakly; that is checked when the child is finished, and a child that holds it strongly
    // fails the decode and is let go, which breaks the loop.
    s.contexts.back().backReferences.emplace_back(uid, s.decoded[uid].use_count());
    return s.decoded[uid];
  }
  const Value node = s.item(uid);
  // Strings, numbers and data are stored bare, without a class record, so an entry that is not a
  // dictionary is converted directly.
  if (s.reader.kindOf(node) != Reader::Kind::dictionary) {
    Ref<NSObject> value = NSPropertyListNodes::scalarObject(s.reader, node);
    if (!value) fail("an object of the archive has no class");
    s.status[uid] = State::done;
    s.decoded[uid] = value;
    return value;
  }
  uint64_t classUid = 0;
  std::string archivedName;
  // The $class UID must lie within $objects and lead to a record with a $classname. The superclass
  // list in $classes is not consulted, so a renamed class needs a mapping.
  if (!s.reader.uidValue(s.reader.valueForKey(node, "$class"), classUid) || classUid == 0 || classUid >= s.count ||
      !s.reader.stringValue(s.reader.valueForKey(s.item(classUid), "$classname"), archivedName)) {
    fail("an object of the archive has no class record");
    return nullptr;
  }
  // The mapping comes before the check, so that the name checked is the one that will be
  // instantiated.
  std::string name = classNameForClassName(archivedName);
  if (!isAllowedClassName(name)) {
    fail("the class " + name + " is not allowed in this archive");
    return nullptr;
  }
  // The top level is itself a context, so an object at depth d sees d contexts and exactly
  // kMaxDepth nested objects pass. Bare values have returned above and do not count. The limit
  // bounds the recursion on the native stack.
  if (s.contexts.size() > static_cast<std::size_t>(NSPropertyListLimits::kMaxDepth)) {
    fail("the archive's objects nest too deeply");
    return nullptr;
  }

  // Set before the contents are read, so that a reference back to this entry is recognized instead
  // of recursing without end.
  s.status[uid] = State::decoding;
  Ref<NSObject> object;
  if (isBuiltInClassName(name)) {
    s.contexts.push_back({node, uid, {}});
    object = decodeBuiltIn(name, node);
  } else {
    Class cls = NSClassFromString(name);
    Ref<NSObject> fresh = cls ? cls->newInstance() : nullptr;
    // No context has been pushed yet, so returning here leaves the stack of contexts balanced.
    if (!fresh || !fresh->supportsCoding()) {
      fail("objects of the class " + name + " cannot be decoded");
      return nullptr;
    }
    // Stored before initWithCoder runs, so that a child decoded in the meantime can be given its
    // parent.
    s.decoded[uid] = fresh;
    s.contexts.push_back({node, uid, {}});
    // Reads its keys from the context just pushed. It may return a different object, which
    // replaces the first in decoded below, but children that referred back meanwhile were given
    // the first one.
    object = fresh->initWithCoder(*this);
    fresh.reset();
  }
  // Popping makes the enclosing object's dictionary current again, so its initWithCoder goes on
  // reading its own keys.
  State::Context finished = std::move(s.contexts.back());
  s.contexts.pop_back();
  // If the parent's count was 2 before it was handed over, a child holding it weakly leaves 2,
  // while one that kept a strong reference makes it 3 and fails the decode. The child's temporary
  // references are gone by now, since its initWithCoder has returned.
  for (const auto& [backUid, countBefore] : finished.backReferences) {
    if (s.decoded[backUid].use_count() > countBefore) fail("an object of the archive would hold itself");
  }
  if (s.failed) {
    // Drops the table's reference, so that a rejected child is freed and releases whatever it
    // held.
    s.decoded[uid].reset();
    return nullptr;
  }
  // The object may replace itself here; the replacement is what is stored and what later
  // references receive.
  if (object) object = object->awakeAfterUsingCoder(*this);
  s.status[uid] = State::done;
  s.decoded[uid] = object;
  return object;
}

// Takes the name after mapping, so a class mapped to a built-in name is read in that form.
// Collections decode their elements first and are built from them; a fail after a failed element
// leaves the earlier reason in place.
Ref<NSObject> NSKeyedUnarchiver::decodeBuiltIn(const std::string& name, uint64_t dict) {
  // The objects that an NS.objects or NS.keys array refers to; none may be missing.
  State& s = *state_;
  const Reader& reader = s.reader;
  auto referenced = [&](const char* key, std::vector<Ref<NSObject>>& out) {
    const Value array = reader.valueForKey(dict, key);
    if (reader.kindOf(array) != Reader::Kind::array) return false;
    const uint64_t n = reader.count(array);
    out.reserve(static_cast<std::size_t>(n));
    for (uint64_t i = 0; i < n; ++i) {
      uint64_t uid = 0;
      if (!s.reader.uidValue(reader.item(array, i), uid)) return false;
      // A null element, whether from UID 0 or from an object that decoded to nothing, makes the
      // whole collection malformed, since these collections hold no nulls.
      Ref<NSObject> element = decodeReference(uid);
      if (!element) return false;
      out.push_back(std::move(element));
    }
    return true;
  };
  if (name == "NSString" || name == "NSMutableString") {
    std::string text;
    if (!s.reader.stringValue(reader.valueForKey(dict, "NS.string"), text)) {
      fail("a string of the archive has no text");
      return nullptr;
    }
    if (name == "NSString") return NSString::stringWithString(text);
    return NSMutableString::stringWithString(text);
  }
  if (name == "NSArray" || name == "NSMutableArray") {
    std::vector<Ref<NSObject>> elements;
    if (!referenced("NS.objects", elements)) {
      fail("an array of the archive is malformed");
      return nullptr;
    }
    if (name == "NSArray") return alloc<NSArray>(std::move(elements));
    return alloc<NSMutableArray>(std::move(elements));
  }
  if (name == "NSDictionary" || name == "NSMutableDictionary") {
    std::vector<Ref<NSObject>> keys, values;
    // Keys and values are paired by index, so lists of different lengths cannot be matched up.
    if (!referenced("NS.keys", keys) || !referenced("NS.objects", values) || keys.size() != values.size()) {
      fail("a dictionary of the archive is malformed");
      return nullptr;
    }
    // Filled in mutable form, then copied when the archive names the immutable class.
    auto dictionary = alloc<NSMutableDictionary>();
    for (std::size_t i = 0; i < keys.size(); ++i) dictionary->setObjectForKey(values[i], keys[i]);
    if (name == "NSMutableDictionary") return dictionary;
    return NSDictionary::dictionaryWithDictionary(dictionary);
  }
  if (name == "NSSet" || name == "NSMutableSet") {
    std::vector<Ref<NSObject>> members;
    if (!referenced("NS.objects", members)) {
      fail("a set of the archive is malformed");
      return nullptr;
    }
    auto set = NSMutableSet::set();
    for (const auto& member : members) set->addObject(member);
    if (name == "NSMutableSet") return set;
    return NSSet::setWithSet(set);
  }
  if (name == "NSDate") {
    // The time may be stored as a real or as an integer; both are taken.
    auto time = numberOf(reader, reader.valueForKey(dict, "NS.time"));
    if (!time) {
      fail("a date of the archive has no time");
      return nullptr;
    }
    return NSDate::dateWithTimeIntervalSinceReferenceDate(time->isReal ? time->real
                                                                       : static_cast<double>(time->integer));
  }
  if (name == "NSData" || name == "NSMutableData") {
    Value bytes = reader.valueForKey(dict, "NS.data");
    // NS.bytes is tried only when NS.data is absent, not when NS.data holds something other than
    // data.
    if (bytes == Reader::kNone) bytes = reader.valueForKey(dict, "NS.bytes");
    std::string_view contents;
    if (!reader.dataValue(bytes, contents)) {
      fail("data of the archive has no bytes");
      return nullptr;
    }
    if (name == "NSData") return NSData::dataWithBytesLength(contents.data(), static_cast<NSUInteger>(contents.size()));
    return NSMutableData::dataWithBytesLength(contents.data(), static_cast<NSUInteger>(contents.size()));
  }
  if (name == "NSIndexSet" || name == "NSMutableIndexSet") return decodeIndexSet(name, dict);
  if (name == "NSNull") return NSNull::null();
  // Numbers are stored bare, so one that arrives as a dictionary with a class is damage.
  if (name == "NSNumber") {
    fail("a number of the archive is not stored as a number");
    return nullptr;
  }
  // Reached by a name that isBuiltInClassName accepts but no branch above handles.
  fail("the archive holds an object of an unknown kind");
  return nullptr;
}

// Ranges must come in increasing order, apart from one another, and within the indexes a set can
// hold, as an archiver writes them; anything else is damage.
Ref<NSObject> NSKeyedUnarchiver::decodeIndexSet(const std::string& name, uint64_t dict) {
  const Reader& reader = state_->reader;
  auto count = numberOf(reader, reader.valueForKey(dict, "NSRangeCount"));
  std::vector<NSRange> ranges;
  // Without a valid count the set is malformed. A count of 0 needs no other key, 1 uses NSLocation
  // and NSLength, and more use the packed NSRangeData, which must unpack to exactly that many
  // ranges.
  bool ok = count && !count->isReal && count->integer >= 0 &&
            static_cast<uint64_t>(count->integer) <= NSPropertyListLimits::kMaxNodes;
  if (ok && count->integer == 1) {
    auto location = numberOf(reader, reader.valueForKey(dict, "NSLocation"));
    auto length = numberOf(reader, reader.valueForKey(dict, "NSLength"));
    ok = location && length && !location->isReal && !length->isReal && location->integer >= 0 && length->integer >= 0;
    if (ok)
      ranges.push_back(
          NSMakeRange(static_cast<NSUInteger>(location->integer), static_cast<NSUInteger>(length->integer)));
  } else if (ok && count->integer > 1) {
    std::string_view packed;
    ok = reader.dataValue(reader.valueForKey(dict, "NSRangeData"), packed) && unpackRanges(packed, ranges) &&
         ranges.size() == static_cast<uint64_t>(count->integer);
  }
  NSUInteger end = 0;
  // For {0,3} and {5,2}, the first passes because it starts at 0 with end still 0, which makes end
  // 3; 5 is above 3, so the second passes and end becomes 7. {3,2} in its place would touch the
  // first and fail, since such ranges belong in one.
  for (const NSRange& range : ranges) {
    if (!ok) break;
    // The location is tested against NSNotFound first, so the subtraction cannot wrap; comparing
    // location + length instead could overflow and let a huge length through.
    ok = range.length > 0 && (range.location > end || (range.location == 0 && end == 0)) &&
         range.location < static_cast<NSUInteger>(NSNotFound) &&
         range.length <= static_cast<NSUInteger>(NSNotFound) - range.location;
    end = range.location + range.length;
  }
  if (!ok) {
    fail("an index set of the archive is malformed");
    return nullptr;
  }
  auto indexes = NSMutableIndexSet::indexSet();
  for (const NSRange& range : ranges) indexes->addIndexesInRange(range);
  if (name == "NSMutableIndexSet") return indexes;
  return NSIndexSet::indexSetWithIndexSet(indexes);
}

// True also for a key stored with a null object, since its reference to UID 0 is a value.
bool NSKeyedUnarchiver::containsValueForKey(std::string_view key) const {
  return state_->valueForKey(key) != Reader::kNone;
}

// Tells a stored 0 from a missing key, which the decode calls below both report as 0.
bool NSKeyedUnarchiver::containsNumberForKey(std::string_view key) const {
  return numberOf(state_->reader, state_->valueForKey(key)).has_value();
}

// Null can mean a missing key, a value that is no reference, a stored null or a failure; only
// decodingFailed tells the last apart.
Ref<NSObject> NSKeyedUnarchiver::decodeObjectForKey(std::string_view key) {
  uint64_t uid = 0;
  if (!state_->reader.uidValue(state_->valueForKey(key), uid)) return nullptr;
  return decodeReference(uid);
}

bool NSKeyedUnarchiver::decodeBoolForKey(std::string_view key) {
  auto n = numberOf(state_->reader, state_->valueForKey(key));
  return n && (n->isReal ? n->real != 0 : n->integer != 0);
}
int NSKeyedUnarchiver::decodeIntForKey(std::string_view key) {
  return integerOf<int>(state_->reader, state_->valueForKey(key));
}
int32_t NSKeyedUnarchiver::decodeInt32ForKey(std::string_view key) {
  return integerOf<int32_t>(state_->reader, state_->valueForKey(key));
}
int64_t NSKeyedUnarchiver::decodeInt64ForKey(std::string_view key) {
  return integerOf<int64_t>(state_->reader, state_->valueForKey(key));
}
NSInteger NSKeyedUnarchiver::decodeIntegerForKey(std::string_view key) {
  return integerOf<NSInteger>(state_->reader, state_->valueForKey(key));
}
// Integers are accepted too, though beyond 2^53 a double may round them.
double NSKeyedUnarchiver::decodeDoubleForKey(std::string_view key) {
  auto n = numberOf(state_->reader, state_->valueForKey(key));
  if (!n) return 0.0;
  return n->isReal ? n->real : static_cast<double>(n->integer);
}
float NSKeyedUnarchiver::decodeFloatForKey(std::string_view key) {
  double value = decodeDoubleForKey(key);
  // Converting a double beyond float's range is undefined, so 1e39 is turned into infinity by
  // hand. NaN fails both comparisons and passes through the cast.
  constexpr double largest = std::numeric_limits<float>::max();
  if (value > largest) return std::numeric_limits<float>::infinity();
  if (value < -largest) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

namespace {
// Null stands both for a failed decode and for an archive without a root object.
Ref<NSObject> rootOf(NSKeyedUnarchiver& unarchiver) {
  Ref<NSObject> root = unarchiver.decodeObjectForKey("root");
  unarchiver.finishDecoding();
  return unarchiver.decodingFailed() ? nullptr : root;
}
}  // namespace

Ref<NSObject> NSKeyedUnarchiver::unarchiveObjectWithFile(const std::string& path) {
  auto bytes = NSAtomicFile::readBytes(path, NSPropertyListLimits::kMaxBytes);
  if (!bytes) return nullptr;
  // The temporary unarchiver lives until the end of this full expression, so the reference handed
  // to rootOf stays valid throughout.
  return rootOf(*alloc<NSKeyedUnarchiver>()->initForReadingWithBytes(std::move(*bytes)));
}

Ref<NSObject> NSKeyedUnarchiver::unarchiveObjectWithData(const Ref<NSData>& data) {
  if (!data) return nullptr;
  return rootOf(*alloc<NSKeyedUnarchiver>()->initForReadingWithData(data));
}

Ref<NSObject> NSKeyedUnarchiver::unarchivedObjectOfClassesFromData(const std::set<std::string>& classNames,
                                                                   const Ref<NSData>& data) {
  if (!data) return nullptr;
  auto unarchiver = alloc<NSKeyedUnarchiver>()->initForReadingWithData(data);
  // Initialization decodes no objects, so setting the names here, before rootOf, covers every one
  // of them.
  unarchiver->setAllowedClassNames(classNames);
  return rootOf(*unarchiver);
}

// Null data is read as an empty archive, not as a failure.
Ref<NSKeyedUnarchiver> NSKeyedUnarchiver::initForReadingWithData(const Ref<NSData>& data) {
  return initForReadingWithBytes(data ? data->string() : std::string());
}
