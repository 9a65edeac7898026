// libFuzzer target for XML property lists, as resources and settings files are read: the input is
// parsed into value objects by NSPropertyListSerialization, which are then written again in both
// forms, and the written XML is read once more.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Platform/Foundation/NSPropertyListSerialization.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QVScopedOutputCapture capture;
  capture.clear();
  auto list =
      NSPropertyListSerialization::propertyListWithBytes(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!list) return 0;
  NSPropertyListSerialization::bytesWithPropertyListFormat(list, NSPropertyListBinaryFormat_v1_0);
  if (auto xml = NSPropertyListSerialization::bytesWithPropertyListFormat(list, NSPropertyListXMLFormat_v1_0)) {
    NSPropertyListSerialization::propertyListWithBytes(*xml);
  }
  return 0;
}
