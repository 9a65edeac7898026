/*
 * Runs connections against an HTTPS test server and checks what the delegate hears, in what order
 * and on which thread. A connection runs as soon as it is created, but its callbacks wait for the
 * main run loop, so the tests create it first and then call runUntilIdle. The recorder turns
 * callbacks into strings that are compared afterwards. One server is shared by the suite, and each
 * test sets the answer for its path before requesting it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Platform/Foundation/NSRunLoop.h"
#include "Platform/Foundation/NSThread.h"
#include "Platform/Foundation/NSURLConnection.h"
#include "tests/support/HTTPSTestServer.h"

namespace {
struct Recorder : NSURLConnectionDelegate {
  std::vector<std::string> calls;
  std::string body;
  bool allOnMainThread = true;
  void note(const std::string& call) {
    calls.push_back(call);
    // Once false, this stays false, so a single callback on another thread fails the check.
    allOnMainThread = allOnMainThread && NSThread::isMainThread();
  }
  void connectionDidReceiveResponse(NSURLConnection&, const Ref<NSURLResponse>& response) override {
    // The cast gives null for a response that is not HTTP, which is then recorded as status 0.
    auto http = cast<NSHTTPURLResponse>(response);
    note("response " + std::to_string(http ? http->statusCode() : 0));
  }
  void connectionDidReceiveData(NSURLConnection&, const std::string& data) override {
    // The body may arrive in several pieces. A run of them is noted once, which keeps the expected
    // list fixed, while body still collects every piece.
    if (calls.empty() || calls.back() != "data") note("data");
    body += data;
  }
  void connectionDidFailWithError(NSURLConnection&, const Ref<NSURLError>& error) override {
    note("fail " + std::to_string(error->code()));
  }
  void connectionDidFinishLoading(NSURLConnection&) override { note("finish"); }
};

class NSURLConnectionTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { server = new HTTPSTestServer(); }
  static void TearDownTestSuite() { delete server; }
  void SetUp() override {
    if (!server->ready()) GTEST_SKIP() << "openssl s_server could not start";
  }
  Ref<NSURLRequest> request(const std::string& path) const {
    auto r = NSURLRequest::requestWithURL(NSURL::URLWithString("https://" + server->host() + path));
    r->setTrustedCertificateAuthoritiesFile(server->caFile());
    r->setTimeoutInterval(10);
    return r;
  }
  static HTTPSTestServer* server;
};
HTTPSTestServer* NSURLConnectionTest::server = nullptr;
}  // namespace

TEST_F(NSURLConnectionTest, DelegateHearsResponseDataAndEndOnTheMainThreadInOrder) {
  server->setAnswer("/a.xml", 200, "<doc/>");
  auto recorder = std::make_shared<Recorder>();
  auto connection = NSURLConnection::connectionWithRequestDelegate(request("/a.xml"), recorder);
  EXPECT_TRUE(connection->isRunning());
  EXPECT_TRUE(recorder->calls.empty()) << "nothing is delivered before the main run loop runs";
  ASSERT_TRUE(NSRunLoop::mainRunLoop()->runUntilIdle(20));
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"response 200", "data", "finish"}));
  EXPECT_EQ(recorder->body, "<doc/>");
  EXPECT_TRUE(recorder->allOnMainThread);
  EXPECT_FALSE(connection->isRunning());
}

TEST_F(NSURLConnectionTest, FailureEndsTheCalls) {
  server->setCutShortAnswer("/short.xml", "<doc>", 4000);
  auto recorder = std::make_shared<Recorder>();
  auto connection = NSURLConnection::connectionWithRequestDelegate(request("/short.xml"), recorder);
  ASSERT_TRUE(NSRunLoop::mainRunLoop()->runUntilIdle(20));
  ASSERT_FALSE(recorder->calls.empty());
  // Only the last call is fixed, since a response and part of the body may be delivered before the
  // connection breaks.
  EXPECT_EQ(recorder->calls.back(), "fail " + std::to_string(NSURLError::kNetworkConnectionLost));
  EXPECT_TRUE(recorder->allOnMainThread);
}

TEST_F(NSURLConnectionTest, CancelledConnectionDeliversNothingAndReleasesItsDelegate) {
  server->setAnswer("/a.xml", 200, "<doc/>");
  auto recorder = std::make_shared<Recorder>();
  Weak<Recorder> weak = recorder;
  auto connection = NSURLConnection::connectionWithRequestDelegate(request("/a.xml"), recorder);
  // The loop has not run yet, so callbacks already waiting for it must be dropped too.
  connection->cancel();
  EXPECT_FALSE(connection->isRunning());
  ASSERT_TRUE(NSRunLoop::mainRunLoop()->runUntilIdle(20));
  EXPECT_TRUE(recorder->calls.empty());
  // With the test's own reference gone, the weak one expires only if the connection, still alive
  // here, has let go of its delegate.
  recorder.reset();
  EXPECT_TRUE(weak.expired());
}
