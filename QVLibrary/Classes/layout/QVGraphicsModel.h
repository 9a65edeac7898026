#pragma once
// Per-class graphics settings read from a property list by class name and key. Keys at any depth
// may carry a device suffix: on a phone, "-phone" beats the plain key, and "-phone" with the
// shorter side of the screen ("-phone320") beats both; on a tablet "-pad" beats the plain key.

#include <string>

#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/UIGeometry.h"

class QVGraphicsModel : public NSObject {
  NS_CLASS(QVGraphicsModel, NSObject)
 public:
  // The resource of that name and type "plist" in the main bundle; an empty table when there is none.
  Ref<QVGraphicsModel> initWithFilenameWithoutExtension(const std::string& name);
  // The same from a dictionary already read.
  Ref<QVGraphicsModel> initWithGraphicsDictionary(const Ref<NSDictionary>& dictionary);

  // The value under the class name and then the key; nil after the soft-assertion line when there
  // is none (a class entry that is not a dictionary counts as none).
  Ref<NSObject> objectForClassKey(const std::string& className, const std::string& key) const;
  // The value when it is of that kind, else nil.
  Ref<NSDictionary> dictionaryForClassKey(const std::string& className, const std::string& key) const;
  Ref<NSArray> arrayForClassKey(const std::string& className, const std::string& key) const;
  Ref<NSString> stringForClassKey(const std::string& className, const std::string& key) const;
  // The dictionary turned into text attributes.
  Ref<NSMutableDictionary> attributeDictionaryForClassKey(const std::string& className, const std::string& key) const;
  // A number's own value, else the value of its description; 0 for no value. Integers saturate.
  float floatForClassKey(const std::string& className, const std::string& key) const;
  NSInteger integerForClassKey(const std::string& className, const std::string& key) const;
  // Four numbers, top, left, bottom, right; zero insets for anything else (after the
  // error-condition line for a text that does not hold four numbers).
  UIEdgeInsets insetsForClassKey(const std::string& className, const std::string& key) const;

  const Ref<NSMutableDictionary>& graphicsDictionary() const { return graphicsDictionary_; }

 private:
  Ref<NSMutableDictionary> graphicsDictionary_ = NSMutableDictionary::dictionary();
};
