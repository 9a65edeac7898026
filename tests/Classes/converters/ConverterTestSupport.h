#pragma once
// A private Documents folder for each test, no network unless a test asks for it, and a locale
// setting the test chooses.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "Classes/converters/HXUnitForConverter.h"
#include "Classes/converters/UnitConverterModel.h"
#include "Platform/SystemConfiguration/SCNetworkReachability.h"

class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// A unit made in code, as the define-a-unit screen makes one.
inline Ref<HXUnitForConverter> makeUnit(const std::string& name,
                                        std::optional<std::string> conversion = std::string("1"),
                                        Ref<NSObject> offset = nullptr) {
  auto unit = alloc<HXUnitForConverter>()->init();
  unit->setUnitName(name);
  unit->setUnitConversionString(std::move(conversion));
  unit->setZeroOffsetObject(offset);
  return unit;
}

class ConverterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/orbitrix-converter-XXXXXX";
    ASSERT_TRUE(mkdtemp(pattern));
    documents_ = pattern;
    documentsEnv_.emplace("ORBITRIX_DOCUMENTS", documents_);
    localeAll_.emplace("LC_ALL", std::nullopt);
    localeMeasurement_.emplace("LC_MEASUREMENT", std::nullopt);
    lang_.emplace("LANG", "en_GB.UTF-8");
    // No test reaches beyond this machine: downloads are refused unless a test points them at its
    // own loopback server.
    SCNetworkReachability::setAnswerForTesting(false);
    ratesHost_.emplace("ORBITRIX_RATES_HOST", "127.0.0.1:1");
  }
  void TearDown() override {
    SCNetworkReachability::setAnswerForTesting(std::nullopt);
    std::error_code ec;
    std::filesystem::remove_all(documents_, ec);
  }
  // A model read from this test's Documents, as at a launch.
  static Ref<UnitConverterModel> newModel() {
    auto model = alloc<UnitConverterModel>()->init();
    model->load();
    return model;
  }
  std::string documentsFile(const std::string& name) const { return documents_ + "/" + name; }
  static std::string readTestData(const std::string& name) {
    std::ifstream in(std::string(ORBITRIX_TEST_DATA) + "/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::string documents_;
  std::optional<ScopedEnvironment> documentsEnv_, localeAll_, localeMeasurement_, lang_, ratesHost_;
};
