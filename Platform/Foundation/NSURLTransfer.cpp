/*
 * Runs one blocking download on a curl easy handle and turns curl's outcome into an NSURLError or
 * null. NSURLPerformTransfer checks the address, sets the options and calls curl_easy_perform,
 * during which curl calls writeBody and progress on the same thread. Both reach the request, the
 * events and the cancel flag through one TransferState. The response event is sent with the first
 * body piece, or after a successful end if there was no body.
 */
#include "Platform/Foundation/NSURLTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

// Borrows its pointers and owns none. It lives on the stack of NSURLPerformTransfer, which
// outlasts each callback.
struct TransferState {
  const NSURLRequest* request = nullptr;
  const NSURLTransferEvents* events = nullptr;
  const std::atomic<bool>* cancelled = nullptr;
  CURL* curl = nullptr;
  bool responseSent = false;
};

// Waits for the first body piece because status and length are known by then, and after redirects
// they are those of the final answer.
void sendResponseOnce(TransferState& s) {
  if (s.responseSent) return;
  s.responseSent = true;
  long status = 0;
  curl_easy_getinfo(s.curl, CURLINFO_RESPONSE_CODE, &status);
  // curl also reports -1 when the server sent no length.
  curl_off_t length = -1;
  curl_easy_getinfo(s.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  auto response =
      alloc<NSHTTPURLResponse>()->initWithURLStatusCodeExpectedContentLength(s.request->URL(), status, length);
  if (s.events->didReceiveResponse) s.events->didReceiveResponse(response);
}

size_t writeBody(char* data, size_t size, size_t count, void* userData) {
  auto& s = *static_cast<TransferState*>(userData);
  if (s.cancelled->load()) return 0;  // makes curl stop with a write error
  sendResponseOnce(s);
  // The piece is not null-terminated and may hold zero bytes, so its length is passed explicitly.
  if (s.events->didReceiveData) s.events->didReceiveData(std::string(data, size * count));
  return size * count;
}

// A non-zero result makes curl abort. This notices a cancel while no body data arrives and
// writeBody is not called.
int progress(void* userData, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto& s = *static_cast<TransferState*>(userData);
  return s.cancelled->load() ? 1 : 0;
}

long errorCodeFor(CURLcode code) {
  switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL: return NSURLError::kUnsupportedURL;
    case CURLE_URL_MALFORMAT: return NSURLError::kBadURL;
    case CURLE_COULDNT_RESOLVE_HOST: return NSURLError::kCannotFindHost;
    case CURLE_COULDNT_CONNECT: return NSURLError::kCannotConnectToHost;
    case CURLE_OPERATION_TIMEDOUT: return NSURLError::kTimedOut;
    case CURLE_PEER_FAILED_VERIFICATION: return NSURLError::kServerCertificateUntrusted;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE: return NSURLError::kSecureConnectionFailed;
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING: return NSURLError::kNetworkConnectionLost;
    case CURLE_ABORTED_BY_CALLBACK:
    case CURLE_WRITE_ERROR: return NSURLError::kCancelled;
    default: return NSURLError::kUnknown;
  }
}

void initialiseCurlOnce() {
  // Concurrent first transfers wait here until the global set-up is done, which must happen before
  // a handle is made.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

Ref<NSURLError> NSURLPerformTransfer(const NSURLRequest& request, const NSURLTransferEvents& events,
                                     const std::atomic<bool>& cancelled) {
  const auto& url = request.URL();
  if (!url) return NSURLError::errorWithCodeDescription(NSURLError::kBadURL, "no address");
  if (url->scheme() != "https") {
    return NSURLError::errorWithCodeDescription(NSURLError::kUnsupportedURL, "only https addresses are loaded");
  }
  initialiseCurlOnce();
  CURL* curl = curl_easy_init();
  if (!curl) return NSURLError::errorWithCodeDescription(NSURLError::kUnknown, "the transfer could not start");

  TransferState state;
  state.request = &request;
  state.events = &events;
  state.cancelled = &cancelled;
  state.curl = curl;

  // The platform's time-out counts from the last sign of life, not from the start.
  const double timeout =
      std::isfinite(request.timeoutInterval()) && request.timeoutInterval() > 0 ? request.timeoutInterval() : 60.0;
  // Rounded up because curl takes whole seconds here: 0.2 becomes 1, where 0 would lose the
  // meaning of a short limit. The cap keeps the conversion to long in range.
  const long timeoutSeconds = static_cast<long>(std::ceil(std::min(timeout, 86400.0)));
  char errorBuffer[CURL_ERROR_SIZE] = {0};

  curl_easy_setopt(curl, CURLOPT_URL, url->absoluteString().c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  // A sixth redirect fails the transfer, and errorCodeFor reports it as kUnknown through its
  // default case.
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!request.trustedCertificateAuthoritiesFile().empty()) {
    curl_easy_setopt(curl, CURLOPT_CAINFO, request.trustedCertificateAuthoritiesFile().c_str());
    // Clears curl's default certificate directory; otherwise its authorities would be accepted
    // besides those in the given file.
    curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
  }
  // Keeps curl from using signals for time-outs, which do not suit a process with several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, timeoutSeconds);
  // Less than 1 byte per second for timeoutSeconds ends the transfer with a time-out, so a slow
  // but steady download may take longer.
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, timeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &writeBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &state);
  // Without this curl does not call the progress function at all.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &state);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);

  const CURLcode code = curl_easy_perform(curl);
  Ref<NSURLError> error;
  if (code == CURLE_OK) {
    sendResponseOnce(state);
  } else if (cancelled.load()) {
    error = NSURLError::errorWithCodeDescription(NSURLError::kCancelled, "cancelled");
  } else {
    error = NSURLError::errorWithCodeDescription(errorCodeFor(code),
                                                 errorBuffer[0] ? errorBuffer : curl_easy_strerror(code));
  }
  // Comes last because sendResponseOnce still queries the handle.
  curl_easy_cleanup(curl);
  return error;
}
