// libFuzzer target for binary property lists: the input is read both ways the program reads one,
// in place by NSBinaryPropertyListReader (as archives are), walking every object it can reach, and
// whole into value objects by NSPropertyListSerialization, which are then written again in both forms.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Platform/Foundation/NSBinaryPropertyListReader.h"
#include "Platform/Foundation/NSPropertyListSerialization.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"

namespace {
using Reader = NSBinaryPropertyListReader;

// Every value the reader can give, for the first objects and the first entries of containers.
void walk(const Reader& reader) {
  constexpr uint64_t kObjects = 4096, kEntries = 64;
  for (Reader::Object object = 0; object < reader.objectCount() && object < kObjects; ++object) {
    Reader::Header header;
    reader.header(object, header);
    bool flag;
    int64_t integer;
    double real;
    uint64_t uid;
    std::string text;
    std::string_view bytes;
    reader.booleanValue(object, flag);
    reader.integerValue(object, integer);
    reader.realValue(object, real);
    reader.dateValue(object, real);
    reader.uidValue(object, uid);
    reader.stringValue(object, text);
    reader.dataValue(object, bytes);
    const uint64_t count = reader.count(object);
    for (uint64_t i = 0; i < count && i < kEntries; ++i) {
      reader.item(object, i);
      reader.keyAt(object, i);
      reader.valueAt(object, i);
    }
    reader.valueForKey(object, "$objects");
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QVScopedOutputCapture capture;
  capture.clear();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Reader reader;
  if (reader.open(bytes)) walk(reader);
  if (auto list = NSPropertyListSerialization::propertyListWithBytes(bytes)) {
    NSPropertyListSerialization::bytesWithPropertyListFormat(list, NSPropertyListBinaryFormat_v1_0);
    NSPropertyListSerialization::bytesWithPropertyListFormat(list, NSPropertyListXMLFormat_v1_0);
  }
  return 0;
}
