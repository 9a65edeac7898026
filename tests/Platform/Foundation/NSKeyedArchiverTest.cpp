/*
 * Writes object graphs with the keyed archiver, reads them back with the unarchiver, and checks
 * values, kinds, sharing and cycles, in several tests by comparing whole archives byte for byte.
 * An archiver takes its values first and is asked for its bytes after finishEncoding; an
 * unarchiver is built on those bytes and then asked key by key. Errors are expected as null, a
 * zero value or a failed flag, so the tests look at the flag as well as the result. The class
 * mapping for every unarchiver is shared state, which the test that sets it has to undo.
 */
#include "Platform/Foundation/NSKeyedArchiver.h"

#include <gtest/gtest.h>

#include <plist/plist.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSData.h"
#include "Platform/Foundation/NSDate.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSKeyedUnarchiver.h"
#include "Platform/Foundation/NSNull.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSSet.h"
#include "tests/Platform/Foundation/ArchiveTestNode.h"
#include "tests/Platform/Foundation/KeyedArchiveTesting.h"
#include "tests/support/ScratchFolder.h"

// An archive names its classes as text, under $classname, so decoding needs a way from that text
// back to a class. These names must be registered before the tests below decode their nodes.
NS_REGISTER_CLASS(ArchiveTestNode);
NS_REGISTER_CLASS(OldArchiveTestNode);
NS_REGISTER_CLASS(UnarchivableTestObject);

using namespace KeyedArchiveTesting;

namespace {
Ref<NSNumber> num(long long v) { return NSNumber::numberWithLongLong(v); }
Ref<NSString> str(const std::string& s) { return NSString::stringWithString(s); }

// Returns what the command prints on standard output, or an empty string when the pipe cannot be
// opened. The exit status is dropped, so a missing tool shows up only as missing text; a caller
// that wants the error text too has to add 2>&1 to the command.
std::string commandOutput(const std::string& command) {
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    ::pclose(pipe);
  }
  return out;
}
}  // namespace

TEST(NSKeyedArchiver, NestedObjectsKeepTheirValuesTheirSharingAndTheirCycles) {
  auto original = sampleTree();
  auto bytes = archiveRoot(original);
  ASSERT_FALSE(bytes.empty());
  // Starts as true so that the check below passes only if unarchiveRoot really writes the flag.
  bool failed = true;
  auto root = std::dynamic_pointer_cast<ArchiveTestNode>(unarchiveRoot(bytes, &failed));
  ASSERT_TRUE(root);
  EXPECT_FALSE(failed);

  EXPECT_EQ(root->name_, "root ∑ “quoted”");
  EXPECT_EQ(root->value, -2.5e-300);
  // The smallest int is spelled as a subtraction because 2147483648 does not fit an int, so
  // negating that literal would not give an int constant.
  EXPECT_EQ(root->count, -2147483647 - 1);
  EXPECT_TRUE(root->flag);
  ASSERT_EQ(root->children->count(), 2u);
  ArchiveTestNode* left = root->child(0);
  ArchiveTestNode* right = root->child(1);
  EXPECT_EQ(left->name_, "left");
  EXPECT_EQ(right->name_, "right");
  // The cycle through the weak parents, and the one shared object, survive.
  EXPECT_EQ(left->parent.lock(), root);
  EXPECT_EQ(right->parent.lock(), root);
  EXPECT_FALSE(root->parent.lock());
  ASSERT_TRUE(left->shared);
  // Compares the pointers, not the contents: two equal copies would fail here. The contents are
  // compared separately, by isEqual against the original.
  EXPECT_EQ(left->shared, right->shared);

  auto values = std::dynamic_pointer_cast<NSDictionary>(left->shared);
  ASSERT_TRUE(values);
  EXPECT_TRUE(values->isEqual(original->child(0)->shared));
  // Mutability is part of what the archive keeps. A dictionary, string or data object written as
  // immutable must not come back as its mutable subclass, and one written as mutable must, which
  // is why the casts below are checked in both directions.
  EXPECT_FALSE(values->isKindOfClass<NSMutableDictionary>());
  std::vector<std::string> keys;
  // Iterating gives the keys in the order the dictionary holds them, and the list below demands
  // the order of insertion rather than a sorted one. The byte comparison at the end of the test
  // depends on this too, since another order would give another archive.
  for (const auto& [key, value] : *values) keys.push_back(key->description());
  EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "numbers", "mutable", "null", "nested", "data", "growing",
                                            "when", "set", "levels", "range", "none"}));
  auto numbers = values->objectForKey<NSArray>("numbers");
  ASSERT_TRUE(numbers);
  EXPECT_TRUE(numbers->objectAtIndex<NSNumber>(0)->isBool());
  EXPECT_EQ(numbers->objectAtIndex<NSNumber>(2)->longLongValue(), -9000000000LL);
  EXPECT_TRUE(numbers->objectAtIndex<NSNumber>(3)->isFloatingPoint());
  EXPECT_TRUE(values->objectForKey<NSMutableArray>("mutable"));
  EXPECT_TRUE(values->objectForKey<NSMutableString>("nested"));
  EXPECT_FALSE(values->objectForKey<NSMutableString>("zeta"));
  EXPECT_TRUE(std::dynamic_pointer_cast<NSNull>(values->objectForKey("null")));
  // The length is passed because the data begins with a NUL byte; without it the expected string
  // would be empty.
  EXPECT_EQ(values->objectForKey<NSData>("data")->string(), std::string("\0\x01\xff", 3));
  EXPECT_FALSE(values->objectForKey<NSMutableData>("data"));
  EXPECT_EQ(values->objectForKey<NSMutableData>("growing")->string(), "ab");
  EXPECT_EQ(values->objectForKey<NSDate>("when")->timeIntervalSinceReferenceDate(), 123456.75);
  EXPECT_EQ(values->objectForKey<NSSet>("set")->count(), 2u);
  auto levels = values->objectForKey<NSMutableIndexSet>("levels");
  ASSERT_TRUE(levels);
  // The comparison starts at the bracket, so whatever the description puts before it does not
  // matter. The numbers add up as 7 indexes in 0-6, 3 in 8-10, 3 in 12-14 and the single 160000,
  // which makes 14 in 4 ranges.
  EXPECT_EQ(levels->description().substr(levels->description().find('[')),
            "[number of indexes: 14 (in 4 ranges), indexes: (0-6 8-10 12-14 160000)]");
  EXPECT_FALSE(values->objectForKey<NSMutableIndexSet>("range"));
  EXPECT_EQ(values->objectForKey<NSIndexSet>("range")->count(), 200u);
  EXPECT_EQ(values->objectForKey<NSIndexSet>("none")->count(), 0u);

  // Writing the decoded tree again gives the same archive.
  EXPECT_EQ(archiveRoot(root), bytes);
}

// An outside reader, plistutil, has to understand the file, so a mistake that our own writer and
// reader share would still be caught. The tool must be on the path. Its errors are merged into the
// captured text, and a failed check prints the first 2000 characters of it, which shows a missing
// tool at once.
TEST(NSKeyedArchiver, TheArchiveIsABinaryPropertyListThatPlistutilPrints) {
  ScratchFolder scratch;
  std::string path = scratch.file("tree.archive");
  ASSERT_TRUE(NSKeyedArchiver::archiveRootObjectToFile(sampleTree(), path));
  EXPECT_EQ(ScratchFolder::read(path).substr(0, 8), "bplist00");
  std::string printed = commandOutput("plistutil -i '" + path + "' 2>&1");
  for (const char* expected : {"<key>$archiver</key>",
                               "<string>NSKeyedArchiver</string>",
                               "<key>$version</key>",
                               "<integer>100000</integer>",
                               "<key>$top</key>",
                               "<key>root</key>",
                               "<key>$objects</key>",
                               "<string>$null</string>",
                               "<key>CF$UID</key>",
                               "<key>$classname</key>",
                               "<string>ArchiveTestNode</string>",
                               "<key>$classes</key>",
                               "<key>NS.objects</key>",
                               "<key>NS.keys</key>",
                               "<string>NSDictionary</string>",
                               "<string>NSMutableArray</string>",
                               "<key>NS.time</key>",
                               "<key>NS.string</key>",
                               "<key>NS.data</key>",
                               "<key>NSRangeData</key>",
                               "<key>NSRangeCount</key>",
                               "<key>NSLocation</key>",
                               "<string>left</string>"}) {
    EXPECT_NE(printed.find(expected), std::string::npos) << expected << "\n" << printed.substr(0, 2000);
  }
  auto root = std::dynamic_pointer_cast<ArchiveTestNode>(NSKeyedUnarchiver::unarchiveObjectWithFile(path));
  ASSERT_TRUE(root);
  EXPECT_EQ(root->children->count(), 2u);
  // A file that does not exist reads as null, the same answer as for data that cannot be decoded.
  EXPECT_FALSE(NSKeyedUnarchiver::unarchiveObjectWithFile(scratch.file("missing")));
}

TEST(NSKeyedArchiver, ConditionalObjectsAreWrittenOnlyWhenSomethingElseWritesThem) {
  auto lonely = alloc<ArchiveTestNode>()->initWithName("child");
  // This local variable keeps the parent alive while the child is archived. The weak link is
  // therefore still valid at that moment, and the parent is left out because nothing else writes
  // it, not because it has already gone.
  auto absentParent = alloc<ArchiveTestNode>()->initWithName("not archived");
  lonely->parent = absentParent;
  auto decoded = std::dynamic_pointer_cast<ArchiveTestNode>(unarchiveRoot(archiveRoot(lonely)));
  ASSERT_TRUE(decoded);
  EXPECT_FALSE(decoded->parent.lock());

  // The parent conditionally first, then for real: one object.
  auto archiver = alloc<NSKeyedArchiver>()->initRequiringSecureCoding(false);
  // The order matters: when the conditional reference is written, the archiver does not yet know
  // whether the object will be in the archive. The later strong write has to make the earlier key
  // refer to the same object, and that is checked by comparing pointers.
  archiver->encodeConditionalObjectForKey(absentParent, "weak");
  archiver->encodeObjectForKey(absentParent, "strong");
  archiver->encodeConditionalObjectForKey(alloc<ArchiveTestNode>()->initWithName("never"), "gone");
  archiver->finishEncoding();
  auto unarchiver = alloc<NSKeyedUnarchiver>()->initForReadingWithBytes(archiver->archiveBytes());
  auto strong = unarchiver->decodeObjectForKey("strong");
  ASSERT_TRUE(strong);
  EXPECT_EQ(unarchiver->decodeObjectForKey("weak"), strong);
  // A conditional object that was never written still leaves its key behind, holding null. The key
  // counts as present, and decoding it gives null without marking the archive as failed.
  EXPECT_TRUE(unarchiver->containsValueForKey("gone"));
  EXPECT_FALSE(unarchiver->decodeObjectForKey("gone"));
  EXPECT_FALSE(unarchiver->decodingFailed());
}

// Reads numbers back at other widths than they were written. -9000000000 is below the 32-bit range
// and comes back as -2147483648; 2.5 read as an int is 2; 1e300 becomes 2147483647 as an int and
// infinity as a float. No such conversion, and no missing key or wrong kind, may set the failed
// flag, which is checked last.
TEST(NSKeyedArchiver, TopLevelKeysReadBackByKindAndWrongKindsReadAsAbsent) {
  auto archiver = alloc<NSKeyedArchiver>()->initRequiringSecureCoding(false);
  archiver->encodeIntForKey(7, "int");
  archiver->encodeInt64ForKey(-9000000000LL, "int64");
  archiver->encodeIntegerForKey(-3, "integer");
  archiver->encodeBoolForKey(true, "bool");
  archiver->encodeDoubleForKey(2.5, "double");
  archiver->encodeFloatForKey(0.25f, "float");
  archiver->encodeDoubleForKey(1e300, "huge");
  archiver->encodeObjectForKey(str("text"), "string");
  archiver->encodeObjectForKey(nullptr, "nil");
  // The archive uses $class for its own references, so the caller's key must be kept apart from it
  // and still be found under the name the caller gave.
  archiver->encodeIntForKey(1, "$class");  // a caller's key that looks like the archive's own
  archiver->finishEncoding();
  auto u = alloc<NSKeyedUnarchiver>()->initForReadingWithBytes(archiver->archiveBytes());

  EXPECT_EQ(u->decodeIntForKey("int"), 7);
  EXPECT_EQ(u->decodeInt64ForKey("int64"), -9000000000LL);
  EXPECT_EQ(u->decodeInt32ForKey("int64"), -2147483647 - 1) << "saturates";
  EXPECT_EQ(u->decodeIntegerForKey("integer"), -3);
  EXPECT_TRUE(u->decodeBoolForKey("bool"));
  EXPECT_EQ(u->decodeDoubleForKey("double"), 2.5);
  EXPECT_EQ(u->decodeFloatForKey("float"), 0.25f);
  EXPECT_EQ(u->decodeIntForKey("double"), 2);
  EXPECT_EQ(u->decodeIntForKey("huge"), 2147483647);
  EXPECT_EQ(u->decodeFloatForKey("huge"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(u->decodeIntForKey("$class"), 1);
  EXPECT_EQ(u->decodeObjectOfClassForKey<NSString>("string")->string(), "text");
  EXPECT_TRUE(u->containsValueForKey("nil"));
  EXPECT_FALSE(u->decodeObjectForKey("nil"));

  // Missing keys and values of another kind read as absent.
  EXPECT_FALSE(u->containsValueForKey("missing"));
  EXPECT_EQ(u->decodeIntForKey("missing"), 0);
  EXPECT_EQ(u->decodeIntForKey("string"), 0);
  EXPECT_FALSE(u->decodeBoolForKey("string"));
  EXPECT_EQ(u->decodeDoubleForKey("string"), 0.0);
  EXPECT_FALSE(u->decodeObjectForKey("int"));
  EXPECT_FALSE(u->decodeObjectOfClassForKey<NSNumber>("string"));
  EXPECT_FALSE(u->decodingFailed());
}

TEST(NSKeyedArchiver, EmptyDataGivesDefaultsAndGarbageAFailedDecode) {
  // No bytes at all count as an archive without keys, not as damage: lookups give their defaults
  // and the failed flag stays clear.
  auto empty = alloc<NSKeyedUnarchiver>()->initForReadingWithBytes("");
  EXPECT_FALSE(empty->decodingFailed());
  EXPECT_EQ(empty->decodeIntForKey("x"), 0);
  EXPECT_FALSE(empty->containsValueForKey("x"));

  // A valid property list, but not an archive. Its key a holds 1, yet decoding a must give 0,
  // because a value outside the archive structure must not leak through as a decoded one.
  std::string plainList = R"(<plist version="1.0"><dict><key>a</key><integer>1</integer></dict></plist>)";
  for (const std::string& bad : {std::string("random bytes \x01\x02\x03"), std::string("bplist00"), plainList}) {
    auto u = alloc<NSKeyedUnarchiver>()->initForReadingWithBytes(bad);
    ASSERT_TRUE(u);
    EXPECT_TRUE(u->decodingFailed());
    EXPECT_FALSE(u->failureReason().empty());
    EXPECT_EQ(u->decodeIntForKey("a"), 0);
    EXPECT_FALSE(u->decodeObjectForKey("root"));
  }
}

TEST(NSKeyedArchiver, ClassesCanBeRenamedForOldArchivesAndAreLimitedToTheAllowList) {
  auto old = alloc<OldArchiveTestNode>();
  old->initWithName("old");
  std::string bytes = archiveRoot(old);

  EXPECT_TRUE(unarchiveRoot(bytes)->isMemberOfClass<OldArchiveTestNode>());

  auto renamed = alloc<NSKeyedUnarchiver>()->initForReadingWithBytes(bytes);
  // The class to create comes first and the name found in the archive second. The mapping belongs
  // to this one unarchiver, and the lookup by the archived name returns the replacement.
  renamed->setClassForClassName("ArchiveTestNode", "OldArchiveTestNode");
  auto node = renamed->decodeObjectForKey("root");
  ASSERT_TRUE(node);
  EXPECT_TRUE(node->isMemberOfClass<ArchiveTestNode>());
  EXPECT_EQ(renamed->classNameForClassName("OldArchiveTestNode"), "ArchiveTestNode");

  auto limited = alloc<NSKeyedUnarchiver>()->initForReadingWithBytes(bytes);
  // The archive names OldArchiveTestNode, which is not on this list, so the decode is refused and
  // marked as failed. No renaming is set up here that could turn the name into the permitted one.
  limited->setAllowedClassNames({"ArchiveTestNode"});
  EXPECT_FALSE(limited->decodeObjectForKey("root"));
  EXPECT_TRUE(limited->decodingFailed());

  // The value classes stay allowed under any list.
  auto values =
      alloc<NSKeyedUnarchiver>()->initForReadingWithBytes(archiveRoot(NSArray::arrayWithObjects({str("a"), num(1)})));
  values->setAllowedClassNames({});
  EXPECT_TRUE(std::dynamic_pointer_cast<NSArray>(values->decodeObjectForKey("root")));

  // A mapping for every later unarchiver.
  NSKeyedUnarchiver::setClassForClassNameInEveryUnarchiver("ArchiveTestNode", "OldArchiveTestNode");
  EXPECT_TRUE(unarchiveRoot(bytes)->isMemberOfClass<ArchiveTestNode>());
  // Maps the old name back to itself. The mapping lasts beyond this test, and without this step
  // later decodes in the same process, including the first check of this test when it is repeated,
  // would give the new class.
  NSKeyedUnarchiver::setClassForClassNameInEveryUnarchiver("OldArchiveTestNode", "OldArchiveTestNode");
}

TEST(NSKeyedArchiver, AnObjectThatCannotBeArchivedFailsTheWholeArchive) {
  ScratchFolder scratch;
  std::string path = scratch.write("kept", "old archive");
  auto root = alloc<ArchiveTestNode>()->initWithName("root");
  // The bad object sits one level down, so its failure has to travel up through the root's own
  // encoding. The file must still hold its earlier text afterwards, which means nothing may be
  // written to the path before the whole graph has been encoded.
  root->shared = alloc<UnarchivableTestObject>();
  EXPECT_FALSE(NSKeyedArchiver::archiveRootObjectToFile(root, path));
  EXPECT_EQ(ScratchFolder::read(path), "old archive");

  auto archiver = alloc<NSKeyedArchiver>()->initRequiringSecureCoding(false);
  archiver->encodeObjectForKey(root, "root");
  archiver->finishEncoding();
  EXPECT_TRUE(archiver->encodingFailed());
  EXPECT_TRUE(archiver->archiveBytes().empty());
}

TEST(NSKeyedArchiver, DataInAndOut) {
  auto data = NSKeyedArchiver::archivedDataWithRootObject(sampleTree());
  ASSERT_TRUE(data);
  auto root = std::dynamic_pointer_cast<ArchiveTestNode>(NSKeyedUnarchiver::unarchiveObjectWithData(data));
  ASSERT_TRUE(root);
  EXPECT_EQ(root->child(1)->count, 42);
  // The list has to name the node class but not the strings, numbers and collections inside the
  // tree. With only the other node class listed, the same data gives null.
  EXPECT_TRUE(NSKeyedUnarchiver::unarchivedObjectOfClassFromData<ArchiveTestNode>({"ArchiveTestNode"}, data));
  EXPECT_FALSE(NSKeyedUnarchiver::unarchivedObjectOfClassFromData<ArchiveTestNode>({"OldArchiveTestNode"}, data));
  EXPECT_FALSE(NSKeyedUnarchiver::unarchiveObjectWithData(nullptr));
  EXPECT_FALSE(NSKeyedUnarchiver::unarchiveObjectWithData(NSData::dataWithString("garbage")));

  auto tokens = NSArray::arrayWithObjects({str("2"), str("+"), str("x")});
  // The archiver is tied to a caller's buffer, which must hold the finished archive after
  // finishEncoding, byte for byte what encodedData returns.
  auto into = NSMutableData::data();
  auto archiver = alloc<NSKeyedArchiver>()->initForWritingWithMutableData(into);
  archiver->encodeObjectForKey(tokens, "Transmitted Dice");
  archiver->finishEncoding();
  EXPECT_EQ(into->string(), archiver->encodedData()->string());
  auto unarchiver = alloc<NSKeyedUnarchiver>()->initForReadingWithData(into);
  EXPECT_TRUE(unarchiver->decodeObjectOfClassForKey<NSArray>("Transmitted Dice")->isEqual(tokens));
  EXPECT_FALSE(NSKeyedArchiver::archivedDataWithRootObject(alloc<UnarchivableTestObject>()));
}

namespace {
// A node that, while it is being written, writes an archive of its own: the inner archiver finds
// the outer one holding the objects' tags and keeps its own table.
class NestingTestNode : public ArchiveTestNode {
  NS_CLASS(NestingTestNode, ArchiveTestNode)
 public:
  // The base class writes its fields first, then a second archiver runs from start to finish while
  // the outer one is still in the middle of this object. The inner bytes are kept in a static for
  // the test to compare and are also written into the outer archive as a data object. A failed
  // inner archive leaves an empty string, which cannot match the expected bytes.
  void encodeWithCoder(NSCoder& coder) const override {
    ArchiveTestNode::encodeWithCoder(coder);
    auto inner = NSKeyedArchiver::archivedDataWithRootObject(shared);
    innerArchive = inner ? inner->string() : "";
    coder.encodeObjectForKey(inner, "inner");
  }
  static inline std::string innerArchive;
};
}  // namespace
NS_REGISTER_CLASS(NestingTestNode);

// However an archiver tells objects apart (by the tags objects carry, or, beside another archiver
// that holds them, by a table), and whatever memory it reuses from the archive before, equal
// object graphs give equal bytes.
TEST(NSKeyedArchiver, ArchiversBesideOneAnotherAndOneAfterAnotherWriteTheSameBytes) {
  auto tree = sampleTree();
  const std::string alone = archiveRoot(tree);
  ASSERT_FALSE(alone.empty());
  // A large and a small archive are written in turn, twice. If anything from one were left over in
  // memory used for the next, the second pair would differ from the first.
  const std::string small = archiveRoot(str("small"));
  EXPECT_EQ(archiveRoot(tree), alone);
  EXPECT_EQ(archiveRoot(str("small")), small);

  auto nesting = alloc<NestingTestNode>();
  nesting->initWithName("outer");
  nesting->shared = tree;
  // The tree is now reachable both as shared and as a child, so the outer archive must hold it
  // once with two references to it.
  nesting->children->addObject(tree);
  auto decoded = std::dynamic_pointer_cast<ArchiveTestNode>(unarchiveRoot(archiveRoot(nesting)));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->shared, decoded->children->objectAtIndex(0));  // one object, written once
  // The inner archive, of the same tree, was written while the outer archiver held the tags.
  EXPECT_EQ(NestingTestNode::innerArchive, alone);

  std::string besideAnother;
  {
    auto holder = alloc<NSKeyedArchiver>()->initRequiringSecureCoding(false);
    // This archiver stays open while archiveRoot writes the same tree, so two archivers are at
    // work on the same objects. Both must give the bytes of the undisturbed run, and the holder
    // must not be upset by the one that came and went in between.
    holder->encodeObjectForKey(tree, "root");  // holds the tags until it is finished
    besideAnother = archiveRoot(tree);
    holder->finishEncoding();
    EXPECT_EQ(holder->archiveBytes(), alone);
  }
  EXPECT_EQ(besideAnother, alone);

  std::string onAnotherThread;
  std::thread worker([&] { onAnotherThread = archiveRoot(tree); });
  // The join comes before the string is read, so the two threads never touch it at the same time.
  // The archive on the other thread runs alone, not alongside another one.
  worker.join();
  EXPECT_EQ(onAnotherThread, alone);
}

// libplist held text only up to its first NUL; the archive keeps all of it.
TEST(NSKeyedArchiver, TextWithANulInsideComesBackWhole) {
  // The 12 counts 6 letters, the NUL and 5 letters. Without the explicit length the string would
  // end after before, and the test would prove nothing.
  const std::string text("before\0after", 12);
  auto list = NSArray::arrayWithObjects({str(text), NSMutableString::stringWithString(text)});
  auto back = std::dynamic_pointer_cast<NSArray>(unarchiveRoot(archiveRoot(list)));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->objectAtIndex<NSString>(0)->string(), text);
  EXPECT_EQ(back->objectAtIndex<NSString>(1)->string(), text);
}

TEST(NSKeyedArchiver, AnArchiveInXMLFormReadsLikeTheBinaryOne) {
  const std::string binary = archiveRoot(sampleTree());
  plist_t tree = nullptr;
  plist_from_bin(binary.data(), static_cast<uint32_t>(binary.size()), &tree);
  ASSERT_TRUE(tree);
  char* xml = nullptr;
  uint32_t length = 0;
  plist_to_xml(tree, &xml, &length);
  const std::string text(xml, length);
  // The text has been copied by its length, so the buffer and the tree can be released here, ahead
  // of the checks that may leave the test early.
  std::free(xml);
  plist_free(tree);
  ASSERT_EQ(text.substr(0, 5), "<?xml");
  bool failed = true;
  auto root = std::dynamic_pointer_cast<ArchiveTestNode>(unarchiveRoot(text, &failed));
  ASSERT_TRUE(root);
  EXPECT_FALSE(failed);
  // Archiving the decoded tree again must give the original binary bytes, which compares every
  // archived value at once instead of field by field.
  EXPECT_EQ(archiveRoot(root), binary);
}

TEST(NSKeyedArchiver, AStringWrittenAsTextIsArchivedAsAStringObjectWouldBe) {
  auto asObject = alloc<NSKeyedArchiver>()->initRequiringSecureCoding(false);
  auto asText = alloc<NSKeyedArchiver>()->initRequiringSecureCoding(false);
  // The third entry repeats the key as well as the text, so both archivers also have to treat a
  // second write under key 2 alike.
  for (const char* text : {"2", "déjà", "2"}) {  // each its own object, even when equal
    asObject->encodeObjectForKey(str(text), std::string("key ") + text);
    asText->encodeStringForKey(text, std::string("key ") + text);
  }
  asObject->finishEncoding();
  asText->finishEncoding();
  ASSERT_FALSE(asText->archiveBytes().empty());
  EXPECT_EQ(asText->archiveBytes(), asObject->archiveBytes());
  auto reader = alloc<NSKeyedUnarchiver>()->initForReadingWithBytes(asText->archiveBytes());
  EXPECT_EQ(reader->decodeObjectOfClassForKey<NSString>("key déjà")->string(), "déjà");
}
