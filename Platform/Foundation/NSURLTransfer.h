#pragma once
// One HTTPS GET over libcurl, run to its end on the calling thread. NSURLConnection runs it on a
// background thread and hands its events to the main queue. Only https is spoken, the server's
// certificate and name are always verified, and the request carries no credentials, body or
// extra headers.

#include <atomic>
#include <functional>
#include <string>

#include "Platform/Foundation/NSURLError.h"
#include "Platform/Foundation/NSURLRequest.h"
#include "Platform/Foundation/NSURLResponse.h"

struct NSURLTransferEvents {
  // Once, before the first piece of the body (also for an empty body).
  std::function<void(const Ref<NSHTTPURLResponse>&)> didReceiveResponse;
  // Each piece of the body as it arrives.
  std::function<void(std::string)> didReceiveData;
};

// Runs the transfer. Answers nil when it completed (the body ended as announced), else the error.
// Setting `cancelled` stops it soon after, with kCancelled.
Ref<NSURLError> NSURLPerformTransfer(const NSURLRequest& request, const NSURLTransferEvents& events,
                                     const std::atomic<bool>& cancelled);
