#pragma once
// Test support for the engine: a fresh plain context per test (the engine without the application
// around it), token arrays from texts, a keyed coder that keeps values in memory, and a capture of
// the soft assertion's line.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "Classes/expression/EngineContext.h"
#include "Classes/expression/PlainEngineContext.h"
#include "Classes/expression/Token.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSCoder.h"

namespace engine_test {

// Every engine test starts from a plain context with the default settings and empty lists; the
// context installed before the test (the model's, in a run of many tests) is put back after it.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { previous_ = EngineContext::install(context); }
  void TearDown() override { EngineContext::install(previous_); }
  void installFreshContext() {
    context = std::make_shared<PlainEngineContext>();
    EngineContext::install(context);
  }
  std::shared_ptr<PlainEngineContext> context = std::make_shared<PlainEngineContext>();

 private:
  std::shared_ptr<EngineContext> previous_;
};

inline Ref<NSMutableArray> tokens(const std::vector<std::string>& texts) {
  auto array = NSMutableArray::array();
  for (const auto& text : texts) array->addObject(Token::tokenWithString(text));
  return array;
}

inline std::vector<std::string> texts(const Ref<NSArray>& items) {
  std::vector<std::string> result;
  for (const auto& item : *items) result.push_back(item->description());
  return result;
}

// A keyed coder over an in-memory table, standing in for the archive in unit tests: it records
// exactly which keys were written, with which values.
class MemoryCoder : public NSCoder {
 public:
  using Value = std::variant<Ref<NSObject>, double, int64_t, bool>;
  std::map<std::string, Value, std::less<>> values;

  void encodeObjectForKey(const Ref<NSObject>& object, std::string_view key) override {
    values[std::string(key)] = object;
  }
  void encodeDoubleForKey(double value, std::string_view key) override { values[std::string(key)] = value; }
  void encodeIntegerForKey(NSInteger value, std::string_view key) override {
    values[std::string(key)] = static_cast<int64_t>(value);
  }
  void encodeInt32ForKey(int32_t value, std::string_view key) override {
    values[std::string(key)] = static_cast<int64_t>(value);
  }
  void encodeBoolForKey(bool value, std::string_view key) override { values[std::string(key)] = value; }
  bool containsValueForKey(std::string_view key) const override { return values.count(key) != 0; }
  Ref<NSObject> decodeObjectForKey(std::string_view key) override {
    auto found = values.find(key);
    if (found == values.end()) return nullptr;
    auto object = std::get_if<Ref<NSObject>>(&found->second);
    return object ? *object : nullptr;
  }
  double decodeDoubleForKey(std::string_view key) override {
    auto found = values.find(key);
    if (found == values.end()) return 0;
    auto value = std::get_if<double>(&found->second);
    return value ? *value : 0;
  }
};

// Captures standard output while it lives, to see the soft assertion's line.
class StdoutCapture {
 public:
  StdoutCapture() { ::testing::internal::CaptureStdout(); }
  std::string text() {
    if (!taken_) {
      text_ = ::testing::internal::GetCapturedStdout();
      taken_ = true;
    }
    return text_;
  }
  ~StdoutCapture() { text(); }
  bool reported() {
    return text().find("Error condition; hit pause to see, or set a breakpoint.") != std::string::npos;
  }

 private:
  std::string text_;
  bool taken_ = false;
};

}  // namespace engine_test
