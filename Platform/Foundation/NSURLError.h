/*
 * Pairs a numeric code with a text; the factory sets both in one step and no setter changes them
 * later. NSURLPerformTransfer chooses the code, and NSURLConnection passes the object on to its
 * delegate.
 */
#pragma once
// Why a transfer failed: a code of the URL-loading domain and a readable description.

#include <string>

#include "Platform/Foundation/NSObject.h"

class NSURLError : public NSObject {
  NS_CLASS(NSURLError, NSObject)
 public:
  // The platform's URL-loading error codes that this layer reports.
  static constexpr long kUnknown = -1;
  static constexpr long kCancelled = -999;
  static constexpr long kBadURL = -1000;
  static constexpr long kTimedOut = -1001;
  static constexpr long kUnsupportedURL = -1002;
  static constexpr long kCannotFindHost = -1003;
  static constexpr long kCannotConnectToHost = -1004;
  static constexpr long kNetworkConnectionLost = -1005;
  static constexpr long kFileDoesNotExist = -1100;
  static constexpr long kSecureConnectionFailed = -1200;
  static constexpr long kServerCertificateUntrusted = -1202;

  // Any number is accepted as the code, not just the constants above.
  static Ref<NSURLError> errorWithCodeDescription(long code, std::string description) {
    auto e = alloc<NSURLError>();
    e->code_ = code;
    e->description_ = std::move(description);
    return e;
  }
  long code() const { return code_; }
  std::string domain() const { return "NSURLErrorDomain"; }
  const std::string& localizedDescription() const { return description_; }
  // Joins domain, code and text, as in "NSURLErrorDomain -1001: " followed by the description.
  std::string description() const override { return domain() + " " + std::to_string(code_) + ": " + description_; }

 private:
  // Holds until the factory stores the real code.
  long code_ = kUnknown;
  std::string description_;
};
