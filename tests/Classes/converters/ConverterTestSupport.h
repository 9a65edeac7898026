#pragma once
// A private Documents folder for each test, no network unless a test asks for it, and a locale
// setting the test chooses.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Classes/converters/HXUnitForConverter.h"
#include "Classes/converters/UnitConverterModel.h"
#include "Platform/SystemConfiguration/SCNetworkReachability.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestData.h"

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
    ASSERT_FALSE(documents_.empty());
    documentsEnv_.emplace("ORBITRIX_DOCUMENTS", documents_);
    localeAll_.emplace("LC_ALL", std::nullopt);
    localeMeasurement_.emplace("LC_MEASUREMENT", std::nullopt);
    lang_.emplace("LANG", "en_GB.UTF-8");
    // No test reaches beyond this machine: downloads are refused unless a test points them at its
    // own loopback server.
    SCNetworkReachability::setAnswerForTesting(false);
    ratesHost_.emplace("ORBITRIX_RATES_HOST", "127.0.0.1:1");
  }
  void TearDown() override { SCNetworkReachability::setAnswerForTesting(std::nullopt); }
  // A model read from this test's Documents, as at a launch.
  static Ref<UnitConverterModel> newModel() {
    auto model = alloc<UnitConverterModel>()->init();
    model->load();
    return model;
  }
  std::string documentsFile(const std::string& name) const { return documents_ + "/" + name; }

  ScratchFolder folder_;
  const std::string documents_ = folder_.path();
  std::optional<ScopedEnvironment> documentsEnv_, localeAll_, localeMeasurement_, lang_, ratesHost_;
};
