#pragma once
// The application's audio session. The host mixes the application's sounds with everything else
// whatever the category, so setting one only records it.

#include <string>

#include "Platform/Foundation/NSObject.h"

// Sounds that mix with other audio and fall silent with the ringer switch.
inline constexpr const char* AVAudioSessionCategoryAmbient = "AVAudioSessionCategoryAmbient";
inline constexpr const char* AVAudioSessionCategorySoloAmbient = "AVAudioSessionCategorySoloAmbient";
inline constexpr const char* AVAudioSessionCategoryPlayback = "AVAudioSessionCategoryPlayback";

class AVAudioSession : public NSObject {
  NS_CLASS(AVAudioSession, NSObject)
 public:
  static Ref<AVAudioSession> sharedInstance();

  // Records the category; always succeeds (error is left alone).
  bool setCategoryError(const std::string& category, std::string* error);
  std::string category() const { return category_; }

 private:
  std::string category_ = AVAudioSessionCategorySoloAmbient;
};
