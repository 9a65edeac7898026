#include "Platform/Foundation/NSURLConnection.h"

#include "Platform/Foundation/NSURLTransfer.h"
#include "Platform/Foundation/dispatch.h"

// What the background thread and the main queue share. The delegate is touched only on the main
// queue; `cancelled` is the one flag both sides read.
struct NSURLConnection::Shared {
  std::atomic<bool> cancelled{false};
  std::atomic<bool> running{true};
  Ref<NSURLConnectionDelegate> delegate;  // main queue only; dropped at the end
  // A running connection is kept alive by its transfer, as the run loop keeps it on the platform.
  Ref<NSURLConnection> connection;  // main queue only; dropped at the end
};

Ref<NSURLConnection> NSURLConnection::connectionWithRequestDelegate(const Ref<NSURLRequest>& request,
                                                                    const Ref<NSURLConnectionDelegate>& delegate) {
  if (!request) return nullptr;
  auto connection = alloc<NSURLConnection>();
  connection->request_ = request;
  connection->shared_ = std::make_shared<Shared>();
  connection->shared_->delegate = delegate;
  connection->shared_->connection = connection;
  connection->start();
  return connection;
}

void NSURLConnection::start() {
  auto shared = shared_;
  // A private copy of what the thread reads, so nothing of the request is shared with the main thread.
  auto request = NSURLRequest::requestWithURL(request_->URL());
  request->setTimeoutInterval(request_->timeoutInterval());
  request->setTrustedCertificateAuthoritiesFile(request_->trustedCertificateAuthoritiesFile());

  // Runs `call` on the main queue unless the connection was cancelled or has ended by then.
  auto deliver = [shared](std::function<void(NSURLConnectionDelegate&, NSURLConnection&)> call, bool last) {
    dispatch_async_main([shared, call = std::move(call), last] {
      if (shared->cancelled.load() || !shared->running.load()) return;
      auto connection = shared->connection;
      auto delegate = shared->delegate;
      if (last) {
        shared->running = false;
        shared->delegate.reset();
        shared->connection.reset();
      }
      if (connection && delegate) call(*delegate, *connection);
    });
  };

  // A background job: the main run loop counts it as pending until the last delegate call is queued.
  dispatch_async_background([shared, request, deliver] {
    NSURLTransferEvents events;
    events.didReceiveResponse = [&](const Ref<NSHTTPURLResponse>& response) {
      deliver(
          [response](NSURLConnectionDelegate& d, NSURLConnection& c) { d.connectionDidReceiveResponse(c, response); },
          false);
    };
    events.didReceiveData = [&](std::string piece) {
      deliver([piece = std::move(piece)](NSURLConnectionDelegate& d,
                                         NSURLConnection& c) { d.connectionDidReceiveData(c, piece); },
              false);
    };
    Ref<NSURLError> error = NSURLPerformTransfer(*request, events, shared->cancelled);
    if (error) {
      deliver([error](NSURLConnectionDelegate& d, NSURLConnection& c) { d.connectionDidFailWithError(c, error); },
              true);
    } else {
      deliver([](NSURLConnectionDelegate& d, NSURLConnection& c) { d.connectionDidFinishLoading(c); }, true);
    }
  });
}

void NSURLConnection::cancel() {
  if (!shared_) return;
  shared_->cancelled = true;
  shared_->running = false;
  // The delegate is released on the main queue, where it is used.
  auto shared = shared_;
  dispatch_async_main([shared] {
    shared->delegate.reset();
    shared->connection.reset();
  });
}

bool NSURLConnection::isRunning() const { return shared_ && shared_->running.load() && !shared_->cancelled.load(); }
