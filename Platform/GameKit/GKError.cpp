/*
 * Builds game service errors; the unavailable error is a new object on each call, made through the
 * same factory as any other.
 */
#include "Platform/GameKit/GKError.h"

#include "Platform/Foundation/NSClassRegistry.h"

NS_REGISTER_CLASS(GKError);

Ref<GKError> GKError::errorWithCodeDescription(long code, std::string description) {
  auto error = alloc<GKError>();
  error->code_ = code;
  error->description_ = std::move(description);
  return error;
}

Ref<GKError> GKError::serviceUnavailable() { return errorWithCodeDescription(kNotSupported, GKServiceUnavailableText); }
