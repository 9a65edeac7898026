#pragma once
// Makes a folder the main bundle while it lives (a test's own resources); the old one comes back after.

#include <string>

#include "Platform/Foundation/NSBundle.h"

class ScopedMainBundle {
 public:
  explicit ScopedMainBundle(const std::string& folder) : previous_(NSBundle::setMainBundlePathForTesting(folder)) {}
  ~ScopedMainBundle() { NSBundle::setMainBundlePathForTesting(previous_); }
  ScopedMainBundle(const ScopedMainBundle&) = delete;
  ScopedMainBundle& operator=(const ScopedMainBundle&) = delete;

 private:
  std::string previous_;
};
