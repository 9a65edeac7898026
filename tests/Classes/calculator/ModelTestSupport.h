#pragma once
// A fresh application model per test, a private Documents folder for its archive, and the device
// the test chooses.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "Classes/calculator/Model.h"
#include "Platform/Foundation/NSAtomicFile.h"
#include "Platform/Foundation/NSKeyedArchiver.h"
#include "Platform/UIKit/UIScreen.h"

namespace model_test {

class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/orbitrix-model-XXXXXX";
    ASSERT_TRUE(mkdtemp(pattern));
    documents_ = pattern;
    if (const char* old = std::getenv("ORBITRIX_DOCUMENTS")) oldDocuments_ = old;
    setenv("ORBITRIX_DOCUMENTS", documents_.c_str(), 1);
    Model::installFreshModelForTesting();
  }
  void TearDown() override {
    UIScreen::configureForDevice("phone375", false, 2);
    Model::installFreshModelForTesting();
    if (oldDocuments_) {
      setenv("ORBITRIX_DOCUMENTS", oldDocuments_->c_str(), 1);
    } else {
      unsetenv("ORBITRIX_DOCUMENTS");
    }
    std::error_code ec;
    std::filesystem::permissions(documents_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(documents_, ec);
  }

  static void useTablet() { UIScreen::configureForDevice("tablet", false, 2); }

  std::string archivePath() const { return documents_ + "/Calculator archive"; }

  // Writes an archive whose top-level keys the block chooses, as an older version or a damaged
  // file would hold them.
  void writeArchive(const std::function<void(NSKeyedArchiver&)>& keys) const {
    auto archiver = alloc<NSKeyedArchiver>()->initRequiringSecureCoding(false);
    keys(*archiver);
    archiver->finishEncoding();
    ASSERT_FALSE(archiver->encodingFailed());
    ASSERT_TRUE(NSAtomicFile::writeBytes(archivePath(), archiver->archiveBytes()));
  }

  // A new model read from the archive, as at a launch.
  static Ref<Model> launch() {
    auto model = Model::installFreshModelForTesting();
    model->load();
    return model;
  }

  std::string documents_;
  std::optional<std::string> oldDocuments_;
};

}  // namespace model_test
