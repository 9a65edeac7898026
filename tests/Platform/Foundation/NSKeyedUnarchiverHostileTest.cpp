// Damaged and hostile archives: each must decode or fail cleanly (no crash, hang or leak under
// the sanitizers), and a failure must never hand out an object.

#include <gtest/gtest.h>
#include <plist/plist.h>

#include <cstdint>
#include <functional>
#include <optional>

#include "Platform/Foundation/NSKeyedUnarchiver.h"
#include "Platform/Foundation/NSPropertyListLimits.h"
#include "tests/Platform/Foundation/KeyedArchiveTesting.h"
#include "tests/Platform/Foundation/PropertyListTesting.h"

using namespace KeyedArchiveTesting;
using NSPropertyListLimits::OwnedPlist;

namespace {
// A fixed sequence, so that every run feeds the same mutations.
struct XorShift {
  // The state must never be zero: each step XORs the state with a shifted copy of itself, so zero
  // would stay zero and every draw would be the same.
  uint64_t state = 0x9E3779B97F4A7C15ull;
  // Each step can be undone, so a nonzero state stays nonzero. From a state of 1 the three steps
  // give 8193, then 8257, then 1082269761, which is both the result and the next state.
  uint64_t next() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  }
};

// Decodes and, when something came back, walks it, as a loader would; once it is let go, no
// node may be left alive.
void decodeCleanly(const std::string& bytes, bool* didFail = nullptr) {
  // Counts the living nodes before and after. The inner block ends the life of root before the
  // second count; without it the root itself would be counted as a leak.
  const int liveBefore = ArchiveTestNode::live;
  {
    bool failed = false;
    auto root = unarchiveRoot(bytes, &failed);
    if (didFail) *didFail = failed;
    if (failed) {
      // A fatal check in this helper returns from the helper only. The caller's loop goes on with
      // its next input, and the test is still reported as failed.
      ASSERT_FALSE(root);
    } else if (auto node = std::dynamic_pointer_cast<ArchiveTestNode>(root)) {
      // The descriptions are thrown away; asking for them makes the decoded objects touch their
      // contents, so that a bad one shows up under the sanitizers. The child list is used without
      // a null check, so a decoded node must have one even when its archive was damaged.
      for (const auto& child : *node->children) (void)child->description();
      if (node->shared) (void)node->shared->description();
    }
  }
  ASSERT_EQ(ArchiveTestNode::live, liveBefore) << "nodes kept alive by a loop";
}

std::string binary(plist_t root) { return PropertyListTesting::libplistBinary(root); }

OwnedPlist parsed(const std::string& bytes) { return NSPropertyListLimits::parse(bytes); }

// The result belongs to the archive and is valid only as long as the archive lives. Changing it
// changes the archive, which is how the tests below plant their damage.
plist_t objectsOf(const OwnedPlist& archive) {
  return plist_dict_get_item(static_cast<plist_t>(archive.get()), "$objects");
}

// Calls visit(objects, index, key) for every key of every object dictionary of the archive.
void forEachObjectKey(const std::string& bytes, const std::function<void(uint32_t, const std::string&)>& visit) {
  // Walks a parsed copy of its own, so the visitor is free to parse and change other copies
  // without disturbing the iteration.
  auto archive = parsed(bytes);
  plist_t objects = objectsOf(archive);
  for (uint32_t i = 0; i < plist_array_get_size(objects); ++i) {
    plist_t object = plist_array_get_item(objects, i);
    // Entries that are not dictionaries, such as the $null string at index 0, have no keys to
    // visit.
    if (plist_get_node_type(object) != PLIST_DICT) continue;
    plist_dict_iter it = nullptr;
    plist_dict_new_iter(object, &it);
    for (;;) {
      char* key = nullptr;
      plist_t value = nullptr;
      plist_dict_next_item(object, it, &key, &value);
      // A null value marks the end of the iteration. The key is allocated for each call and has to
      // be freed on this way out as well as after the visit, which gets its own copy as a
      // std::string.
      if (!value) {
        free(key);
        break;
      }
      visit(i, key);
      free(key);
    }
    free(it);
  }
}

// An archive whose $objects are given; $top's root refers to object 1.
std::string archiveWithObjects(const std::function<void(plist_t objects)>& fill) {
  plist_t root = plist_new_dict();
  plist_dict_set_item(root, "$archiver", plist_new_string("NSKeyedArchiver"));
  plist_dict_set_item(root, "$version", plist_new_uint(100000));
  plist_t top = plist_new_dict();
  plist_dict_set_item(top, "root", plist_new_uid(1));
  plist_dict_set_item(root, "$top", top);
  plist_t objects = plist_new_array();
  // The placeholder takes index 0, so the first object that fill appends is object 1, the one the
  // root refers to. Each item passes to the container it is added to, so freeing root at the end
  // releases everything.
  plist_array_append_item(objects, plist_new_string("$null"));
  fill(objects);
  plist_dict_set_item(root, "$objects", objects);
  std::string out = binary(root);
  plist_free(root);
  return out;
}

// The chain lists only the class itself and NSObject, whatever the real ancestry is: a record for
// NSMutableArray does not mention NSArray.
plist_t classRecord(const char* name) {
  plist_t record = plist_new_dict();
  plist_dict_set_item(record, "$classname", plist_new_string(name));
  plist_t classes = plist_new_array();
  plist_array_append_item(classes, plist_new_string(name));
  plist_array_append_item(classes, plist_new_string("NSObject"));
  plist_dict_set_item(record, "$classes", classes);
  return record;
}

// Object i: an NSArray holding object `element`; the class record is object `classIndex`.
plist_t arrayObject(uint64_t element, uint64_t classIndex) {
  plist_t object = plist_new_dict();
  plist_t elements = plist_new_array();
  plist_array_append_item(elements, plist_new_uid(element));
  plist_dict_set_item(object, "NS.objects", elements);
  plist_dict_set_item(object, "$class", plist_new_uid(classIndex));
  return object;
}
}  // namespace

TEST(NSKeyedUnarchiverHostile, TruncatedAndFlippedArchivesDecodeOrFailCleanly) {
  const std::string valid = archiveRoot(sampleTree());
  // Covers every proper prefix of the archive, from the empty one to the one that lacks just the
  // last byte.
  for (std::size_t length = 0; length < valid.size(); ++length) decodeCleanly(valid.substr(0, length));

  XorShift random;
  for (int round = 0; round < 4000; ++round) {
    std::string damaged = valid;
    // Between one and four bytes are damaged in each round. Odd rounds flip a single bit of the
    // chosen byte, even rounds replace the whole byte, and the same position may be drawn twice.
    int flips = 1 + static_cast<int>(random.next() % 4);
    for (int f = 0; f < flips; ++f) {
      std::size_t at = random.next() % damaged.size();
      // Small changes hit references and counts; whole bytes hit markers.
      damaged[at] = static_cast<char>(round % 2 ? damaged[at] ^ (1 << (random.next() % 8)) : random.next());
    }
    decodeCleanly(damaged);
  }
}

TEST(NSKeyedUnarchiverHostile, WrongValuesUnderEveryKeyDecodeOrFailCleanly) {
  const std::string valid = archiveRoot(sampleTree());
  // The parsed archive is a temporary that lives until the end of this statement, which is long
  // enough for its objects to be counted.
  uint32_t count = plist_array_get_size(objectsOf(parsed(valid)));
  const std::vector<std::function<plist_t(uint32_t self)>> replacements = {
      [](uint32_t) { return plist_new_string("text"); },
      [](uint32_t) { return plist_new_uint(7); },
      [](uint32_t) { return plist_new_real(-1e308); },
      [](uint32_t) { return plist_new_bool(1); },
      [](uint32_t) { return plist_new_uid(0); },
      [](uint32_t) { return plist_new_uid(1); },               // the root
      [](uint32_t self) { return plist_new_uid(self); },       // the object itself
      [count](uint32_t) { return plist_new_uid(count + 5); },  // past the end
      [](uint32_t) { return plist_new_uid(2); },
      [](uint32_t) {
        plist_t a = plist_new_array();
        plist_array_append_item(a, plist_new_uid(1));
        return a;
      },
      [](uint32_t) {
        plist_t a = plist_new_array();
        plist_array_append_item(a, plist_new_string("x"));
        return a;
      },
      [](uint32_t) { return plist_new_dict(); },
  };
  int decoded = 0, failed = 0;
  forEachObjectKey(valid, [&](uint32_t index, const std::string& key) {
    for (const auto& replacement : replacements) {
      // Each combination of key and replacement starts from a fresh parse, so exactly one value is
      // wrong at a time and no damage carries over from the last round.
      auto archive = parsed(valid);
      plist_t object = plist_array_get_item(objectsOf(archive), index);
      plist_dict_set_item(object, key.c_str(), replacement(index));
      bool didFail = false;
      decodeCleanly(binary(static_cast<plist_t>(archive.get())), &didFail);
      // Picks the counter to raise. The two checks after the loop guard the test itself: if every
      // archive decoded or every one failed, the replacements would no longer reach both paths.
      ++(didFail ? failed : decoded);
    }
  });
  // Both outcomes occur: tolerant reading of wrong values, and failure for broken structure.
  EXPECT_GT(decoded, 0);
  EXPECT_GT(failed, 0);
}

TEST(NSKeyedUnarchiverHostile, ClassRecordsNamingOtherClassesDecodeOrFailCleanly) {
  const std::string valid = archiveRoot(sampleTree());
  for (const char* name : {"NSString", "NSMutableString", "NSNumber", "NSArray", "NSDictionary", "NSNull",
                           "UnarchivableTestObject", "NSObject", "NoSuchClass", "ArchiveTestNode", ""}) {
    auto archive = parsed(valid);
    plist_t objects = objectsOf(archive);
    for (uint32_t i = 0; i < plist_array_get_size(objects); ++i) {
      plist_t record = plist_array_get_item(objects, i);
      // Only class records carry $classname. One record is renamed per copy while its $classes
      // list stays as it was, so the two disagree and objects are decoded as a class whose keys
      // they may not have.
      if (plist_get_node_type(record) != PLIST_DICT || !plist_dict_get_item(record, "$classname")) continue;
      auto copy = parsed(valid);
      plist_dict_set_item(plist_array_get_item(objectsOf(copy), i), "$classname", plist_new_string(name));
      decodeCleanly(binary(static_cast<plist_t>(copy.get())));
    }
  }
}

TEST(NSKeyedUnarchiverHostile, LoopsAndDeepChainsFail) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  std::vector<Case> cases;
  cases.push_back({"an array holding itself", archiveWithObjects([](plist_t objects) {
                     // Object 1 is the array, its element is object 1 again, and object 2 is the
                     // class record. In the next case objects 1 and 2 hold each other and share
                     // the record at 3.
                     plist_array_append_item(objects, arrayObject(1, 2));
                     plist_array_append_item(objects, classRecord("NSArray"));
                   })});
  cases.push_back({"two arrays holding each other", archiveWithObjects([](plist_t objects) {
                     plist_array_append_item(objects, arrayObject(2, 3));
                     plist_array_append_item(objects, arrayObject(1, 3));
                     plist_array_append_item(objects, classRecord("NSMutableArray"));
                   })});
  cases.push_back({"a chain of 5000 arrays", archiveWithObjects([](plist_t objects) {
                     // No loop here, only depth: object 1 holds 2, object 2 holds 3, and so on.
                     // The arrays take indexes 1 to 5000, which puts the class record at 5001.
                     for (uint64_t i = 1; i <= 5000; ++i) plist_array_append_item(objects, arrayObject(i + 1, 5001));
                     plist_array_append_item(objects, classRecord("NSArray"));
                   })});
  {
    // A node whose strongly held object is the node itself, and one whose child holds the
    // parent strongly.
    auto self = alloc<ArchiveTestNode>()->initWithName("self");
    // Archiving such a loop works, since a second meeting with an object is written as a
    // reference; it is the decode that has to fail. The link is cut again after archiving, because
    // a node that owns itself would never be released.
    self->shared = self;
    cases.push_back({"a node holding itself", archiveRoot(self)});
    self->shared.reset();
    auto parent = alloc<ArchiveTestNode>()->initWithName("parent");
    auto child = parent->addChild("child");
    // The parent holds the child through its list and the child now holds the parent through
    // shared, so the loop is strong in both directions. The sample tree, whose children point back
    // weakly, decodes without trouble.
    child->shared = parent;
    cases.push_back({"a child holding its parent strongly", archiveRoot(parent)});
    child->shared.reset();
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    bool failed = false;
    decodeCleanly(c.bytes, &failed);
    EXPECT_TRUE(failed);
  }
}

TEST(NSKeyedUnarchiverHostile, MalformedIndexSetsFail) {
  // Builds an archive with one index set. With single given, the range is written as NSLocation
  // and NSLength and packed is ignored; otherwise packed goes in as NSRangeData. The count is
  // written as given, so it can contradict the data.
  auto indexSet = [](uint64_t count, const std::string& packed, std::optional<std::pair<int64_t, int64_t>> single) {
    return archiveWithObjects([&](plist_t objects) {
      plist_t object = plist_new_dict();
      plist_dict_set_item(object, "NSRangeCount", plist_new_uint(count));
      if (single) {
        plist_dict_set_item(object, "NSLocation", plist_new_uint(static_cast<uint64_t>(single->first)));
        plist_dict_set_item(object, "NSLength", plist_new_uint(static_cast<uint64_t>(single->second)));
      } else {
        plist_dict_set_item(object, "NSRangeData", plist_new_data(packed.data(), packed.size()));
      }
      plist_dict_set_item(object, "$class", plist_new_uid(2));
      plist_array_append_item(objects, object);
      plist_array_append_item(objects, classRecord("NSIndexSet"));
    });
  };
  struct Case {
    const char* what;
    std::string bytes;
    bool decodes;
  };
  // Packed bytes are pairs of location and length: 00 02 05 01 means indexes 0-1 and 5, while 00
  // 05 03 04 means 0-4 and 3-6, which overlap. The lengths are spelled out because the bytes
  // contain NULs. The location -5 is stored as the unsigned 18446744073709551611, and 2147483640
  // plus 100 runs past 2147483647. A count of 2^40 beside two bytes of data must be refused, not
  // believed.
  const Case cases[] = {
      {"two ranges in order", indexSet(2, std::string("\x00\x02\x05\x01", 4), std::nullopt), true},
      {"one range", indexSet(1, "", std::make_pair(4, 3)), true},
      {"fewer ranges than counted", indexSet(3, std::string("\x00\x02\x05\x01", 4), std::nullopt), false},
      {"ranges out of order", indexSet(2, std::string("\x05\x01\x00\x02", 4), std::nullopt), false},
      {"overlapping ranges", indexSet(2, std::string("\x00\x05\x03\x04", 4), std::nullopt), false},
      {"an empty range", indexSet(2, std::string("\x00\x00\x05\x01", 4), std::nullopt), false},
      {"a number cut short", indexSet(2, std::string("\x00\x02\x85", 3), std::nullopt), false},
      {"a range past the last index", indexSet(1, "", std::make_pair(2147483640, 100)), false},
      {"a negative location", indexSet(1, "", std::make_pair(-5, 3)), false},
      {"a count of 2^40", indexSet(uint64_t{1} << 40, std::string("\x00\x02", 2), std::nullopt), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    bool failed = false;
    auto root = unarchiveRoot(c.bytes, &failed);
    // The flag and the object must agree: a malformed set may not hand out a partly filled result,
    // and a good one may not be flagged.
    EXPECT_EQ(failed, !c.decodes);
    EXPECT_EQ(root != nullptr, c.decodes);
  }
}
