/*
 * Performs HTTPS transfers against one test server shared by the whole suite and checks what comes
 * back through the event callbacks and the returned error. A test registers an answer under a
 * path, then builds the request and runs the transfer with that server's certificate authority.
 * Most cases go through a helper that gathers status, response count and body into one result; the
 * cancellation case wires its own callbacks so that it can raise the flag in the middle of a body.
 * An HTTP error status counts as a delivered answer, while a broken connection, an untrusted
 * certificate, an unreachable host or a plain http address must produce an error.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/NSURLTransfer.h"
#include "tests/support/HTTPSTestServer.h"

namespace {
struct Result {
  Ref<NSURLError> error;
  long status = -1;
  int responses = 0;
  std::string body;
};

// The callbacks write into the local result by reference, so they must not run after
// NSURLPerformTransfer has returned. The status stays at -1 when no response arrives, which keeps
// that case apart from a real status.
Result fetch(const std::string& address, const std::string& caFile, double timeout = 10) {
  auto request = NSURLRequest::requestWithURL(NSURL::URLWithString(address));
  request->setTrustedCertificateAuthoritiesFile(caFile);
  request->setTimeoutInterval(timeout);
  Result r;
  NSURLTransferEvents events;
  events.didReceiveResponse = [&](const Ref<NSHTTPURLResponse>& response) {
    r.status = response->statusCode();
    ++r.responses;
  };
  // Appended rather than assigned, because a body may arrive in several pieces.
  events.didReceiveData = [&](std::string piece) { r.body += piece; };
  std::atomic<bool> cancelled{false};
  r.error = NSURLPerformTransfer(*request, events, cancelled);
  return r;
}

class NSURLTransferTest : public ::testing::Test {
 protected:
  // Answers registered by one test stay on the shared server for the next, so a test sets the
  // paths it relies on itself.
  static void SetUpTestSuite() { server = new HTTPSTestServer(); }
  static void TearDownTestSuite() { delete server; }
  void SetUp() override {
    // A skip in SetUp keeps the test body from running, so a machine without a working openssl
    // reports skipped tests, not failed ones.
    if (!server->ready()) GTEST_SKIP() << "openssl s_server could not start";
  }
  std::string address(const std::string& path) const { return "https://" + server->host() + path; }
  static HTTPSTestServer* server;
};
HTTPSTestServer* NSURLTransferTest::server = nullptr;
}  // namespace

TEST_F(NSURLTransferTest, DeliversStatusAndBodyOfAnswers) {
  server->setAnswer("/a.xml", 200, "<a/>");
  auto r = fetch(address("/a.xml"), server->caFile());
  EXPECT_FALSE(r.error);
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.responses, 1);
  EXPECT_EQ(r.body, "<a/>");

  server->setAnswer("/missing.xml", 404, "not here", "text/html");
  r = fetch(address("/missing.xml"), server->caFile());
  EXPECT_FALSE(r.error) << "an error status is an answer, not a failed transfer";
  EXPECT_EQ(r.status, 404);
  EXPECT_EQ(r.body, "not here");

  server->setAnswer("/empty.xml", 200, "");
  r = fetch(address("/empty.xml"), server->caFile());
  EXPECT_FALSE(r.error);
  EXPECT_EQ(r.responses, 1);
  EXPECT_EQ(r.body, "");
}

TEST_F(NSURLTransferTest, FailuresAreErrors) {
  server->setCutShortAnswer("/short.xml", "<a>", 5000);
  auto r = fetch(address("/short.xml"), server->caFile());
  ASSERT_TRUE(r.error);
  EXPECT_EQ(r.error->code(), NSURLError::kNetworkConnectionLost);

  // The server's certificate is trusted only through the test's own authority.
  server->setAnswer("/a.xml", 200, "<a/>");
  r = fetch(address("/a.xml"), "");
  ASSERT_TRUE(r.error);
  EXPECT_EQ(r.error->code(), NSURLError::kServerCertificateUntrusted);
  // Nothing sent by a server whose certificate was refused may reach the caller as body data.
  EXPECT_EQ(r.body, "");

  r = fetch("https://127.0.0.1:" + std::to_string(HTTPSTestServer::freePort()) + "/a.xml", server->caFile());
  ASSERT_TRUE(r.error);
  EXPECT_EQ(r.error->code(), NSURLError::kCannotConnectToHost);

  // The same host is addressed with another scheme, so the refusal must come from the scheme
  // itself.
  r = fetch("http://" + server->host() + "/a.xml", server->caFile());
  ASSERT_TRUE(r.error);
  EXPECT_EQ(r.error->code(), NSURLError::kUnsupportedURL);
}

TEST_F(NSURLTransferTest, CancellingStopsTheTransfer) {
  server->setAnswer("/big.xml", 200, std::string(4 << 20, 'x'));
  auto request = NSURLRequest::requestWithURL(NSURL::URLWithString(address("/big.xml")));
  request->setTrustedCertificateAuthoritiesFile(server->caFile());
  std::atomic<bool> cancelled{false};
  size_t received = 0;
  NSURLTransferEvents events;
  // No response callback is set here, so the transfer has to cope with an empty one.
  events.didReceiveData = [&](std::string piece) {
    received += piece.size();
    // Raised from inside the data callback, so the transfer has to look at the flag again after
    // delivering a piece.
    cancelled = true;
  };
  auto error = NSURLPerformTransfer(*request, events, cancelled);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code(), NSURLError::kCancelled);
  // The full body is 4 << 20 = 4194304 bytes; receiving all of it would mean that the flag was
  // noticed too late.
  EXPECT_LT(received, size_t{4} << 20);
}
