#include "Platform/Foundation/NSURL.h"

#include <cctype>
#include <functional>

Ref<NSURL> NSURL::URLWithString(const std::string& text) {
  const auto schemeEnd = text.find("://");
  if (schemeEnd == std::string::npos || schemeEnd == 0) return nullptr;
  std::string scheme = text.substr(0, schemeEnd);
  for (char c : scheme) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return nullptr;
  }
  const size_t authorityStart = schemeEnd + 3;
  size_t authorityEnd = text.find_first_of("/?#", authorityStart);
  if (authorityEnd == std::string::npos) authorityEnd = text.size();
  std::string authority = text.substr(authorityStart, authorityEnd - authorityStart);
  if (authority.empty() || authority.find_first_of("@ \t\r\n") != std::string::npos) return nullptr;

  std::string host = authority;
  int port = 0;
  const auto colon = authority.rfind(':');
  const bool bracketed = !authority.empty() && authority.front() == '[';
  if (colon != std::string::npos && (!bracketed || colon > authority.find(']'))) {
    std::string digits = authority.substr(colon + 1);
    if (digits.empty() || digits.size() > 5) return nullptr;
    for (char c : digits) {
      if (!std::isdigit(static_cast<unsigned char>(c))) return nullptr;
    }
    port = std::stoi(digits);
    if (port < 1 || port > 65535) return nullptr;
    host = authority.substr(0, colon);
  }
  if (host.empty()) return nullptr;

  auto url = alloc<NSURL>();
  url->text_ = text;
  url->scheme_ = scheme;
  url->host_ = host;
  url->port_ = port;
  const size_t pathEnd = text.find_first_of("?#", authorityEnd);
  url->path_ = text.substr(authorityEnd, (pathEnd == std::string::npos ? text.size() : pathEnd) - authorityEnd);
  return url;
}

bool NSURL::isEqual(const NSObject* other) const {
  const auto* url = dynamic_cast<const NSURL*>(other);
  return url && url->text_ == text_;
}

std::size_t NSURL::hash() const { return std::hash<std::string>{}(text_); }
