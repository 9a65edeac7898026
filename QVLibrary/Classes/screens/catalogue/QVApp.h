#pragma once
// An entry of the catalogue of the maker's applications. For now the catalogue only records which
// entry is this application.

#include <cstdint>

#include "Platform/Foundation/NSObject.h"

class QVApp : public NSObject {
  NS_CLASS(QVApp, NSObject)
 public:
  // The catalogue number of this application; 0 until the start-up records it.
  static int32_t myIDOfThisApp();
  static void setMyIDOfThisApp(int32_t identifier);
};
