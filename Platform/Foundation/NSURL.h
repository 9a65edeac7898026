#pragma once
// An address: the text it was made from and its parts. Only the absolute forms that the program
// builds ("https://host[:port]/path") are taken apart; anything else gives no URL.

#include <string>

#include "Platform/Foundation/NSObject.h"

class NSURL : public NSObject {
  NS_CLASS(NSURL, NSObject)
 public:
  // nil for text that is not "scheme://host[:port][/path][?query]".
  static Ref<NSURL> URLWithString(const std::string& text);

  const std::string& absoluteString() const { return text_; }
  const std::string& scheme() const { return scheme_; }
  const std::string& host() const { return host_; }
  // 0 when the address names no port.
  int port() const { return port_; }
  const std::string& path() const { return path_; }

  std::string description() const override { return text_; }
  bool isEqual(const NSObject* other) const override;
  std::size_t hash() const override;

 private:
  std::string text_, scheme_, host_, path_;
  int port_ = 0;
};
