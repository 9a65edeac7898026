#pragma once
// Writes objects as a keyed archive: a binary property list holding "$archiver"
// ("NSKeyedArchiver"), "$version" (100000), "$top" (the top-level keys) and "$objects" (index 0
// is "$null"; every object once, referred to by UID; custom objects name their class through a
// class record {"$classname", "$classes"}). Strings, numbers and data are stored bare; arrays,
// dictionaries, dates and null as the platform's own archives store them.

#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Foundation/NSCoder.h"
#include "Platform/Foundation/NSKeyedArchiveFormat.h"

class NSData;
class NSMutableData;

class NSKeyedArchiver : public NSCoder {
  NS_CLASS(NSKeyedArchiver, NSCoder)
 public:
  NSKeyedArchiver();
  ~NSKeyedArchiver() override;

  // The root object under the key "root"; nil when some object in it cannot be archived.
  static Ref<NSData> archivedDataWithRootObject(const Ref<NSObject>& root);
  // The same, written atomically to a file; whether the file now
  // holds it (not when some object in it cannot be archived).
  static bool archiveRootObjectToFile(const Ref<NSObject>& root, const std::string& path);

  // An archiver for keys written at the archive's top level: encode them, then finishEncoding,
  // then take the archive.
  Ref<NSKeyedArchiver> initRequiringSecureCoding(bool requiresSecureCoding);
  // As above; finishEncoding also puts the archive into the given data.
  Ref<NSKeyedArchiver> initForWritingWithMutableData(const Ref<NSMutableData>& data);
  void finishEncoding();
  // The finished archive (finishing it first when needed); nil after a failure.
  Ref<NSData> encodedData();
  // Whether something could not be archived (a class that does not archive itself, or a graph
  // nested deeper than archives may be).
  bool encodingFailed() const;

  void encodeObjectForKey(const Ref<NSObject>& object, std::string_view key) override;
  void encodeConditionalObjectForKey(const Ref<NSObject>& object, std::string_view key) override;
  void encodeStringForKey(std::string_view text, std::string_view key) override;
  void encodeBoolForKey(bool value, std::string_view key) override;
  void encodeIntForKey(int value, std::string_view key) override;
  void encodeInt32ForKey(int32_t value, std::string_view key) override;
  void encodeInt64ForKey(int64_t value, std::string_view key) override;
  void encodeIntegerForKey(NSInteger value, std::string_view key) override;
  void encodeDoubleForKey(double value, std::string_view key) override;
  void encodeFloatForKey(float value, std::string_view key) override;

  // The archive's bytes after finishEncoding (empty before or after a failure).
  const std::string& archiveBytes() const;

 private:
  uint64_t encodeReference(const Ref<NSObject>& object);
  // The property-list value of a string, number or data object stored bare.
  uint32_t bareValue(const NSObject& object, NSKeyedArchiveFormat::ValueForm form);
  // Writes arrays, dictionaries, dates and the like into the current dictionary as the
  // platform's archives do.
  void encodeBuiltInContents(const NSObject& object, NSKeyedArchiveFormat::ValueForm form);
  // What the archive knows of one class of objects.
  struct ClassKinds;
  uint64_t classReference(const NSObject& object, ClassKinds& kinds);
  // Sets a key of the dictionary being written; a conditional reference names the uid it waits for.
  void setItem(std::string_view key, uint32_t value, uint64_t conditionalUid = 0);
  void fail(const char* reason);

  struct State;
  // The state left by the last archiver of the thread, whose memory the next one reuses.
  static std::unique_ptr<State>& spareState();
  std::unique_ptr<State> state_;
};
