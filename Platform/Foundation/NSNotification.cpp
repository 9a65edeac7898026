/*
 * Builds notifications and describes them as text; the factory allocates and hands its arguments
 * on to the initializer, which moves them into the fields.
 */
#include "Platform/Foundation/NSNotification.h"

#include <utility>

Ref<NSNotification> NSNotification::initWithNameObjectUserInfo(std::string name, Ref<NSObject> object,
                                                               Ref<NSDictionary> userInfo) {
  if (!super::init()) return nullptr;
  name_ = std::move(name);
  object_ = std::move(object);
  userInfo_ = std::move(userInfo);
  return self<NSNotification>();
}

Ref<NSNotification> NSNotification::notificationWithNameObjectUserInfo(std::string name, Ref<NSObject> object,
                                                                       Ref<NSDictionary> userInfo) {
  return alloc<NSNotification>()->initWithNameObjectUserInfo(std::move(name), std::move(object), std::move(userInfo));
}

// The object part is left out when there is no object: a bare "Saved" gives "NSNotification
// Saved".
std::string NSNotification::description() const {
  std::string text = "NSNotification " + name_;
  if (object_) text += " object = " + object_->description();
  return text;
}
