/*
 * Carries one posting from poster to observers; the fields are filled by the initializer and have
 * read-only accessors, so observers handed the same notification read the same values.
 */
#pragma once
// A notification: a name, the object that posted it (or nil) and optional user information.

#include <string>

#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSObject.h"

class NSNotification : public NSObject {
  NS_CLASS(NSNotification, NSObject)
 public:
  Ref<NSNotification> initWithNameObjectUserInfo(std::string name, Ref<NSObject> object, Ref<NSDictionary> userInfo);
  static Ref<NSNotification> notificationWithNameObjectUserInfo(std::string name, Ref<NSObject> object,
                                                                Ref<NSDictionary> userInfo = nullptr);

  const std::string& name() const { return name_; }
  const Ref<NSObject>& object() const { return object_; }
  const Ref<NSDictionary>& userInfo() const { return userInfo_; }

  std::string description() const override;

 private:
  std::string name_;
  // Strong, so the poster outlives the notification and its address stays valid for comparing with
  // observers' filters.
  Ref<NSObject> object_;
  Ref<NSDictionary> userInfo_;
};
