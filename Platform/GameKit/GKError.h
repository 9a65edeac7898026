#pragma once
// Why a request of the game service failed: a code and a readable description.

#include <string>

#include "Platform/Foundation/NSObject.h"

// What every request answers on this system, where no game service exists.
inline constexpr const char* GKServiceUnavailableText = "The game service is not available on this system.";

class GKError : public NSObject {
  NS_CLASS(GKError, NSObject)
 public:
  static constexpr long kUnknown = 1;
  static constexpr long kNotAuthenticated = 6;
  static constexpr long kNotSupported = 15;

  static Ref<GKError> errorWithCodeDescription(long code, std::string description);
  // kNotSupported with GKServiceUnavailableText.
  static Ref<GKError> serviceUnavailable();
  long code() const { return code_; }
  const std::string& localizedDescription() const { return description_; }
  std::string description() const override { return description_; }

 private:
  long code_ = kUnknown;
  std::string description_;
};
