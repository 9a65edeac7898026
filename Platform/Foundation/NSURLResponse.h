/*
 * Two plain value classes filled by their init methods and then only read. The HTTP one runs the
 * base init for address and length before it adds the status.
 */
#pragma once
// What a server answered before its body: the address, the HTTP status and the announced length.

#include <string>

#include "Platform/Foundation/NSURL.h"

class NSURLResponse : public NSObject {
  NS_CLASS(NSURLResponse, NSObject)
 public:
  // Use the returned reference, as it is null when the base init fails.
  Ref<NSURLResponse> initWithURLExpectedContentLength(const Ref<NSURL>& url, long long expectedContentLength) {
    if (!super::init()) return nullptr;
    url_ = url;
    expectedContentLength_ = expectedContentLength;
    return self<NSURLResponse>();
  }
  const Ref<NSURL>& URL() const { return url_; }
  // -1 when the server announced no length.
  long long expectedContentLength() const { return expectedContentLength_; }

 private:
  Ref<NSURL> url_;
  long long expectedContentLength_ = -1;
};

class NSHTTPURLResponse : public NSURLResponse {
  NS_CLASS(NSHTTPURLResponse, NSURLResponse)
 public:
  Ref<NSHTTPURLResponse> initWithURLStatusCodeExpectedContentLength(const Ref<NSURL>& url, long statusCode,
                                                                    long long expectedContentLength) {
    // The status is stored only after the base init succeeded; a failure there is passed on as
    // null.
    if (!super::initWithURLExpectedContentLength(url, expectedContentLength)) return nullptr;
    statusCode_ = statusCode;
    return self<NSHTTPURLResponse>();
  }
  long statusCode() const { return statusCode_; }

 private:
  // Stays 0 until the init method stores a status.
  long statusCode_ = 0;
};
