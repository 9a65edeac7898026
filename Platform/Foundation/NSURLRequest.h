#pragma once
// A GET request for one address, with the platform's default time-out of 60 seconds.

#include <string>

#include "Platform/Foundation/NSURL.h"

class NSURLRequest : public NSObject {
  NS_CLASS(NSURLRequest, NSObject)
 public:
  static Ref<NSURLRequest> requestWithURL(const Ref<NSURL>& url);

  const Ref<NSURL>& URL() const { return url_; }
  double timeoutInterval() const { return timeoutInterval_; }
  void setTimeoutInterval(double seconds) { timeoutInterval_ = seconds; }

  // A file of certificate authorities that the server's chain must lead to, in place of the system's
  // own list (empty: the system's). The server's identity is always checked.
  const std::string& trustedCertificateAuthoritiesFile() const { return caFile_; }
  void setTrustedCertificateAuthoritiesFile(const std::string& path) { caFile_ = path; }

 private:
  Ref<NSURL> url_;
  double timeoutInterval_ = 60;
  std::string caFile_;
};
