/*
 * Keeps one session object for the whole process, made at the first request, and stores the
 * category it is given.
 */
#include "Platform/AVFoundation/AVAudioSession.h"

#include "Platform/Foundation/NSClassRegistry.h"

NS_REGISTER_CLASS(AVAudioSession);

Ref<AVAudioSession> AVAudioSession::sharedInstance() {
  static Ref<AVAudioSession> session = alloc<AVAudioSession>();
  return session;
}

bool AVAudioSession::setCategoryError(const std::string& category, std::string*) {
  category_ = category;
  return true;
}
