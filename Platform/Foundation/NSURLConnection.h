#pragma once
// Loading of one address with a delegate. The transfer runs on a background thread; every delegate
// call arrives on the main queue, in order: the response, each piece of data, then either the end
// of loading or the failure. After `cancel` the delegate hears nothing more. The connection keeps
// its delegate until it has finished, failed or been cancelled, as the platform does.

#include <atomic>
#include <memory>
#include <string>

#include "Platform/Foundation/NSURLError.h"
#include "Platform/Foundation/NSURLRequest.h"
#include "Platform/Foundation/NSURLResponse.h"

class NSURLConnection;

class NSURLConnectionDelegate {
 public:
  virtual ~NSURLConnectionDelegate() = default;
  virtual void connectionDidReceiveResponse(NSURLConnection& /*connection*/, const Ref<NSURLResponse>& /*response*/) {}
  virtual void connectionDidReceiveData(NSURLConnection& /*connection*/, const std::string& /*data*/) {}
  virtual void connectionDidFailWithError(NSURLConnection& /*connection*/, const Ref<NSURLError>& /*error*/) {}
  virtual void connectionDidFinishLoading(NSURLConnection& /*connection*/) {}
};

class NSURLConnection : public NSObject {
  NS_CLASS(NSURLConnection, NSObject)
 public:
  // Made and started at once (`connectionWithRequest:delegate:`); nil without a request.
  static Ref<NSURLConnection> connectionWithRequestDelegate(const Ref<NSURLRequest>& request,
                                                            const Ref<NSURLConnectionDelegate>& delegate);

  const Ref<NSURLRequest>& originalRequest() const { return request_; }
  // Stops the transfer; no delegate call follows.
  void cancel();
  // YES until the delegate has heard the end of loading or the failure, or until `cancel`.
  bool isRunning() const;

 private:
  struct Shared;
  void start();

  Ref<NSURLRequest> request_;
  std::shared_ptr<Shared> shared_;
};
