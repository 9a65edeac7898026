#pragma once
// What every archived class promises of the object protocol, checked over a few samples of it:
// - equality is reflexive and equal objects hash alike;
// - an archive round trip gives an object of the same class that archives to the same bytes again
//   (no key lost or changed on the way), and equals the sample when the class compares by value;
// - a copy, where the class copies, is an object of the same class that archives (some copies
//   keep less than the whole object), and equals the sample when the class compares by value;
// - different samples archive differently (and are unequal when the class compares by value), so
//   the samples really exercise what the class keeps.
// A test file gives each archived class its samples with OBJECT_PROTOCOL_SAMPLES, which defines the
// test ObjectProtocol.CLASS and records that the class has samples; archivingClassesWithoutSamples
// names the registered classes that archive themselves and have none in this executable.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSData.h"
#include "Platform/Foundation/NSKeyedArchiver.h"
#include "Platform/Foundation/NSKeyedUnarchiver.h"

namespace object_protocol {

enum class Equality { identity, value };

inline std::vector<uint8_t> archiveBytes(const Ref<NSObject>& object) {
  auto data = NSKeyedArchiver::archivedDataWithRootObject(object);
  return data ? data->vector() : std::vector<uint8_t>();
}

inline std::set<std::string>& classesWithSamples() {
  static std::set<std::string> names;
  return names;
}
inline bool recordClassWithSamples(const std::string& name) { return classesWithSamples().insert(name).second; }

// Registered classes whose fresh instances archive themselves and that have no samples here,
// leaving out those named (classes checked in a lower layer's tests, and the tests' own classes).
inline std::vector<std::string> archivingClassesWithoutSamples(const std::set<std::string>& leftOut = {}) {
  std::vector<std::string> missing;
  for (const auto& name : NSClassRegistry::classNames()) {
    if (classesWithSamples().count(name) || leftOut.count(name)) continue;
    auto instance = NSClassFromString(name)->newInstance();
    if (instance && instance->supportsCoding()) missing.push_back(name);
  }
  return missing;
}

inline void expectObjectProtocol(const std::string& className, const std::vector<Ref<NSObject>>& samples,
                                 Equality equality) {
  ASSERT_FALSE(samples.empty());
  std::vector<std::vector<uint8_t>> archives;
  for (size_t i = 0; i < samples.size(); ++i) {
    const auto& sample = samples[i];
    ASSERT_TRUE(sample) << "sample " << i;
    SCOPED_TRACE("sample " + std::to_string(i) + ": " + sample->description());
    EXPECT_EQ(sample->className(), className);
    EXPECT_TRUE(sample->supportsCoding());
    EXPECT_TRUE(sample->isEqual(sample));
    EXPECT_EQ(sample->hash(), sample->hash());

    const auto bytes = archiveBytes(sample);
    ASSERT_FALSE(bytes.empty()) << "the sample does not archive";
    archives.push_back(bytes);
    auto back = NSKeyedUnarchiver::unarchiveObjectWithData(NSData::dataWithVector(bytes));
    ASSERT_TRUE(back) << "the archive does not read back";
    EXPECT_EQ(back->className(), sample->className());
    EXPECT_TRUE(archiveBytes(back) == bytes) << "the round trip changed what the object archives";
    if (equality == Equality::value) {
      EXPECT_TRUE(back->isEqual(sample));
      EXPECT_EQ(back->hash(), sample->hash());
    }

    if (sample->respondsToCopy()) {
      auto copy = sample->copy();
      ASSERT_TRUE(copy);
      EXPECT_EQ(copy->className(), sample->className());
      EXPECT_FALSE(archiveBytes(copy).empty()) << "the copy does not archive";
      if (equality == Equality::value) {
        EXPECT_TRUE(copy->isEqual(sample));
        EXPECT_EQ(copy->hash(), sample->hash());
      }
    }
  }
  for (size_t i = 0; i < samples.size(); ++i) {
    for (size_t j = i + 1; j < samples.size(); ++j) {
      EXPECT_FALSE(archives[i] == archives[j]) << "samples " << i << " and " << j << " archive alike";
      if (equality == Equality::value) EXPECT_FALSE(samples[i]->isEqual(samples[j])) << i << " and " << j;
    }
  }
}

}  // namespace object_protocol

// OBJECT_PROTOCOL_SAMPLES(Token, object_protocol::Equality::identity) { return {sample, ...}; }
#define OBJECT_PROTOCOL_SAMPLES(ClassName, equality)                                                     \
  static std::vector<Ref<NSObject>> objectProtocolSamplesOf##ClassName();                                \
  [[maybe_unused]] static const bool objectProtocolSamplesRecorded##ClassName =                          \
      ::object_protocol::recordClassWithSamples(#ClassName);                                             \
  TEST(ObjectProtocol, ClassName) {                                                                      \
    ::object_protocol::expectObjectProtocol(#ClassName, objectProtocolSamplesOf##ClassName(), equality); \
  }                                                                                                      \
  static std::vector<Ref<NSObject>> objectProtocolSamplesOf##ClassName()
