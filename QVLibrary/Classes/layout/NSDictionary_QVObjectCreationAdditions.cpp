/*
 * Keeps a locked table from class names to makers and uses it to build the object a dictionary
 * asks for. Registration fills the table, and creation looks up the maker and runs it with the
 * parent and the whole dictionary.
 */
#include "QVLibrary/Classes/layout/NSDictionary_QVObjectCreationAdditions.h"

#include <map>
#include <mutex>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSString.h"

namespace {

struct Table {
  std::mutex lock;
  std::map<std::string, QVDictionaryObjectMaker> makers;
};

Table& table() {
  static Table* instance = new Table;  // filled by static initialisers in any order
  return *instance;
}

}  // namespace

namespace QVCreatableClasses {

bool registerClass(const std::string& className, QVDictionaryObjectMaker maker) {
  auto& t = table();
  std::lock_guard guard(t.lock);
  t.makers[className] = std::move(maker);
  return true;
}

bool isRegistered(const std::string& className) {
  auto& t = table();
  std::lock_guard guard(t.lock);
  return t.makers.count(className) != 0;
}

}  // namespace QVCreatableClasses

namespace NSDictionary_QVObjectCreationAdditions {

Ref<NSObject> qvNewObjectWithParent(const Ref<NSDictionary>& dictionary, const Ref<NSObject>& parent) {
  const auto className = dictionary ? dictionary->objectForKey<NSString>("class") : nullptr;
  if (!className) return nullptr;
  // The maker is copied out so that it runs after the lock is released. A maker that creates
  // nested objects comes back to this table, and std::mutex cannot be locked twice by one thread.
  QVDictionaryObjectMaker maker;
  {
    auto& t = table();
    std::lock_guard guard(t.lock);
    const auto it = t.makers.find(className->string());
    if (it == t.makers.end()) return nullptr;
    maker = it->second;
  }
  return maker(parent, dictionary);
}

}  // namespace NSDictionary_QVObjectCreationAdditions
