#pragma once
// Files kept with the tests in tests/data/: a path to one, and its bytes (empty when missing).

#include <string>

#include "tests/support/ScratchFolder.h"

inline std::string testDataPath(const std::string& name) { return std::string(ORBITRIX_TEST_DATA) + "/" + name; }
inline std::string readTestData(const std::string& name) { return ScratchFolder::read(testDataPath(name)); }
