#pragma once
// A fresh application model per test, a private Documents folder for its archive, and the device
// the test chooses.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "Classes/calculator/Model.h"
#include "Classes/statistics/HXStatDataset.h"
#include "Platform/Foundation/NSAtomicFile.h"
#include "Platform/Foundation/NSKeyedArchiver.h"
#include "Platform/Foundation/NSKeyedUnarchiver.h"
#include "Platform/UIKit/UIScreen.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/ScratchFolder.h"

namespace model_test {

class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(documents_.empty());
    documentsEnv_.emplace("ORBITRIX_DOCUMENTS", documents_);
    Model::installFreshModelForTesting();
  }
  void TearDown() override {
    // A launch that reads an old archive maps the old dataset class name for every later
    // unarchiver of the run; the next test starts without it.
    NSKeyedUnarchiver::setClassForClassNameInEveryUnarchiver(HXStatDataset::staticClassName(),
                                                             HXStatDataset::staticClassName());
    UIScreen::configureForDevice("phone375", false, 2);
    Model::installFreshModelForTesting();
    documentsEnv_.reset();
    // A test may have taken the folder's permissions away; the scratch folder needs them to go.
    std::error_code ec;
    std::filesystem::permissions(documents_, std::filesystem::perms::owner_all, ec);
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

  ScratchFolder folder_;
  const std::string documents_ = folder_.path();
  std::optional<ScopedEnvironment> documentsEnv_;
};

}  // namespace model_test
