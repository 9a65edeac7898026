#include "Platform/Foundation/NSKeyedArchiveFormat.h"

#include <set>

#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSData.h"
#include "Platform/Foundation/NSDate.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSNull.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSPropertyListNodes.h"
#include "Platform/Foundation/NSSet.h"
#include "Platform/Foundation/NSString.h"

namespace NSKeyedArchiveFormat {

std::string archiveKey(const std::string& key) { return !key.empty() && key[0] == '$' ? "$" + key : key; }

plist_t bareNodeForValue(const NSObject& object) {
  if (dynamic_cast<const NSMutableString*>(&object) || dynamic_cast<const NSMutableData*>(&object)) return nullptr;
  if (dynamic_cast<const NSString*>(&object) || dynamic_cast<const NSNumber*>(&object) ||
      dynamic_cast<const NSData*>(&object)) {
    return NSPropertyListNodes::scalarNode(object);
  }
  return nullptr;
}

bool isBuiltInValue(const NSObject& object) {
  return dynamic_cast<const NSString*>(&object) || dynamic_cast<const NSNumber*>(&object) ||
         dynamic_cast<const NSArray*>(&object) || dynamic_cast<const NSDictionary*>(&object) ||
         dynamic_cast<const NSNull*>(&object) || dynamic_cast<const NSData*>(&object) ||
         dynamic_cast<const NSDate*>(&object) || dynamic_cast<const NSSet*>(&object);
}

bool isBuiltInClassName(const std::string& name) {
  static const std::set<std::string> names = {"NSString", "NSMutableString", "NSNumber", "NSArray",
                                              "NSMutableArray", "NSDictionary", "NSMutableDictionary", "NSNull",
                                              "NSData", "NSMutableData", "NSDate", "NSSet", "NSMutableSet"};
  return names.count(name) > 0;
}

std::vector<std::string> classChainOf(const NSObject& object) {
  std::vector<std::string> chain;
  for (Class c = NSClassOfObject(&object); c && chain.size() < 64; c = c->superclass()) chain.push_back(c->name);
  if (chain.empty()) chain.push_back(object.className());
  if (chain.back() != "NSObject") chain.push_back("NSObject");
  return chain;
}

}  // namespace NSKeyedArchiveFormat
