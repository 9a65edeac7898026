/*
 * Builds a request around an address; the other fields keep their defaults.
 */
#include "Platform/Foundation/NSURLRequest.h"

Ref<NSURLRequest> NSURLRequest::requestWithURL(const Ref<NSURL>& url) {
  auto request = alloc<NSURLRequest>();
  request->url_ = url;
  return request;
}
