/*
 * Runs the exchange rate download against a local HTTPS server and checks which answers reach the
 * model and the stored file. A test sets the server's answer, starts a download and lets the main
 * run loop finish it, then reads the USD factor, the update date and the stored bytes. Good
 * documents replace all three; bad ones must leave them as they were. The server is shared by the
 * suite, so each test sets its own answer first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Classes/converters/HXExchangeRateUpdater.h"
#include "Classes/converters/UnitConverterModel.h"
#include "Platform/Foundation/NSAtomicFile.h"
#include "Platform/Foundation/NSDate.h"
#include "Platform/Foundation/NSRunLoop.h"
#include "tests/Classes/converters/ConverterTestSupport.h"
#include "tests/support/HTTPSTestServer.h"

namespace {
constexpr const char* kPath = "/stats/eurofxref/eurofxref-daily.xml";

// The rate counts units per euro, and the model keeps the inverse as its factor: 1.25 becomes 1 /
// 1.25 = 0.8, written with 15 decimals. JPY stays at 160, so only USD tells two documents apart.
std::string feed(const std::string& usdRate) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gesmes:Envelope xmlns:gesmes=\"urn:orbitrix:test:envelope\">"
         "<Cube><Cube time=\"2026-12-18\"><Cube currency=\"USD\" rate=\"" +
         usdRate + "\"/><Cube currency=\"JPY\" rate=\"160\"/></Cube></Cube></gesmes:Envelope>\n";
}

class HXExchangeRateDownloadTest : public ConverterTest {
 protected:
  static void SetUpTestSuite() { server = new HTTPSTestServer(); }
  static void TearDownTestSuite() { delete server; }
  void SetUp() override {
    // The base goes first, since it turns reachability off and sets a host that refuses downloads.
    // The lines below override both, and would be undone in the other order.
    ConverterTest::SetUp();
    if (!server->ready()) GTEST_SKIP() << "openssl s_server could not start";
    SCNetworkReachability::setAnswerForTesting(true);
    host_.emplace("ORBITRIX_RATES_HOST", server->host());
    caFile_.emplace("ORBITRIX_RATES_CA_FILE", server->caFile());
  }

  // A model built once, with the currency quantity of whatever the last good download gave.
  Ref<UnitConverterModel> builtModel() {
    auto model = alloc<UnitConverterModel>()->init();
    model->load();
    model->loadUnitConverter();  // due at once: no stored date
    // EXPECT rather than ASSERT, because gtest's fatal macros cannot return from a function that
    // has a result.
    EXPECT_TRUE(NSRunLoop::mainRunLoop()->runUntilIdle(30));
    return model;
  }
  static std::string usdFactor(UnitConverterModel& model) {
    const NSInteger at = model.indexOfCurrencyQuantity();
    // Checked before the cast, as NSNotFound is no index into the array. The words returned here
    // and below cannot equal a factor, so a failed comparison shows what was absent.
    if (at == NSNotFound) return "no currency";
    auto usd = model.quantityArray()[static_cast<size_t>(at)]->unitWithAbbreviation("USD");
    return usd && usd->unitConversionString() ? *usd->unitConversionString() : "none";
  }
  // Downloads again now, whatever the date says.
  static void downloadAgain(UnitConverterModel& model) {
    EXPECT_TRUE(model.exchangeRateUpdater()->attemptUpdate());
    EXPECT_TRUE(NSRunLoop::mainRunLoop()->runUntilIdle(30));
  }
  std::optional<std::string> storedFile() const {
    return NSAtomicFile::readBytes(HXExchangeRateUpdater::pathForCurrencyData(), 1 << 22);
  }

  static HTTPSTestServer* server;
  std::optional<ScopedEnvironment> host_, caFile_;
};
HTTPSTestServer* HXExchangeRateDownloadTest::server = nullptr;
}  // namespace

TEST_F(HXExchangeRateDownloadTest, GoodDocumentsAreAppliedStoredAndReplaced) {
  server->setAnswer(kPath, 200, feed("1.25"));
  auto model = builtModel();
  EXPECT_EQ(usdFactor(*model), "0.800000000000000");
  auto date = model->lastCurrencyUpdateDate();
  ASSERT_TRUE(date);
  // The date is the moment of the download and not the time attribute in the document, so it lies
  // within a minute of now.
  EXPECT_LT(std::fabs(date->timeIntervalSinceNow()), 60);
  ASSERT_TRUE(storedFile());

  server->setAnswer(kPath, 200, feed("2"));
  downloadAgain(*model);
  EXPECT_EQ(usdFactor(*model), "0.500000000000000") << "a changed document replaces the stored one";
  EXPECT_GE(model->lastCurrencyUpdateDate()->timeIntervalSinceDate(date), 0);

  // The next launch reads the stored document back, with no network at all.
  SCNetworkReachability::setAnswerForTesting(false);
  model->save();
  // A second model on the same Documents folder stands for the next launch. With reachability off,
  // its factor and date have to come from what was stored.
  auto next = alloc<UnitConverterModel>()->init();
  next->load();
  next->loadUnitConverter();
  EXPECT_EQ(usdFactor(*next), "0.500000000000000");
  EXPECT_EQ(next->lastCurrencyUpdateDate()->timeIntervalSinceReferenceDate(),
            model->lastCurrencyUpdateDate()->timeIntervalSinceReferenceDate());
}

TEST_F(HXExchangeRateDownloadTest, BadAnswersKeepThePreviousRatesAndDate) {
  server->setAnswer(kPath, 200, feed("1.25"));
  auto model = builtModel();
  ASSERT_EQ(usdFactor(*model), "0.800000000000000");
  const auto stored = storedFile();
  const double date = model->lastCurrencyUpdateDate()->timeIntervalSinceReferenceDate();

  struct Case {
    const char* name;
    std::function<void()> serve;
  };
  // Several bad answers below reuse this document. Its USD rate of 2 would show as 0.5 if one were
  // taken by mistake, while the kept rate shows as 0.8.
  const std::string good = feed("2");
  // Each lambda runs only when its turn comes; the last two change the host or the certificate
  // file and leave the answer alone. The oversized bodies are the good document plus 2 MiB of
  // spaces, so their rates would be readable. The unusable rates are USD at 0 and a JPY renamed to
  // XYZ.
  const std::vector<Case> cases = {
      {"error status with a document", [&] { server->setAnswer(kPath, 404, good); }},
      {"server error", [&] { server->setAnswer(kPath, 503, "<html>busy</html>", "text/html"); }},
      {"error page with 200",
       [&] { server->setAnswer(kPath, 200, "<html><body>Not found</body></html>", "text/html"); }},
      {"empty body", [&] { server->setAnswer(kPath, 200, ""); }},
      {"truncated document", [&] { server->setAnswer(kPath, 200, good.substr(0, good.size() / 2 + 20)); }},
      {"closed mid-transfer", [&] { server->setCutShortAnswer(kPath, good.substr(0, 60), good.size()); }},
      {"oversized body", [&] { server->setAnswer(kPath, 200, good + std::string(2 << 20, ' ')); }},
      {"oversized without a length",
       [&] { server->setRawAnswer(kPath, "HTTP/1.0 200 OK\r\n\r\n" + good + std::string(2 << 20, ' ')); }},
      {"entity tricks",
       [&] {
         server->setAnswer(kPath, 200, "<!DOCTYPE d [<!ENTITY r \"2\">]><d><Cube currency=\"USD\" rate=\"&r;\"/></d>");
       }},
      {"external entity",
       [&] {
         server->setAnswer(
             kPath, 200,
             "<!DOCTYPE d [<!ENTITY r SYSTEM \"file:///etc/hostname\">]><d><Cube currency=\"USD\" rate=\"2\"/>&r;</d>");
       }},
      {"no usable rate", [&] { server->setAnswer(kPath, 200, feed("0").replace(feed("0").find("JPY"), 3, "XYZ")); }},
      {"refused connection",
       [&] { host_.emplace("ORBITRIX_RATES_HOST", "127.0.0.1:" + std::to_string(HTTPSTestServer::freePort())); }},
      {"untrusted certificate", [&] { caFile_.emplace("ORBITRIX_RATES_CA_FILE", std::nullopt); }},
  };
  for (const auto& c : cases) {
    c.serve();
    downloadAgain(*model);
    EXPECT_EQ(usdFactor(*model), "0.800000000000000") << c.name;
    EXPECT_EQ(model->lastCurrencyUpdateDate()->timeIntervalSinceReferenceDate(), date) << c.name;
    EXPECT_EQ(storedFile(), stored) << c.name;
    // attemptUpdate keeps a running connection and starts no other, so one left running would hold
    // up the next case.
    EXPECT_FALSE(model->exchangeRateUpdater()->currencyUpdateConnection()->isRunning()) << c.name;
    // Both are restored after every case, so a changed host or certificate file cannot make the
    // next case fail for the wrong reason.
    host_.emplace("ORBITRIX_RATES_HOST", server->host());
    caFile_.emplace("ORBITRIX_RATES_CA_FILE", server->caFile());
  }
  // And the next good answer is taken.
  server->setAnswer(kPath, 200, good);
  downloadAgain(*model);
  EXPECT_EQ(usdFactor(*model), "0.500000000000000");
}

TEST_F(HXExchangeRateDownloadTest, OneDownloadAtATime) {
  server->setAnswer(kPath, 200, feed("1.25"));
  auto model = alloc<UnitConverterModel>()->init();
  model->load();
  auto updater = model->exchangeRateUpdater();
  ASSERT_TRUE(updater->attemptUpdate());
  auto first = updater->currencyUpdateConnection();
  // True means that a download is under way, even when this call did not start it.
  EXPECT_TRUE(updater->attemptUpdate());
  EXPECT_EQ(updater->currencyUpdateConnection(), first) << "no second download while one runs";
  ASSERT_TRUE(NSRunLoop::mainRunLoop()->runUntilIdle(30));
  EXPECT_FALSE(first->isRunning());

  SCNetworkReachability::setAnswerForTesting(false);
  EXPECT_FALSE(updater->attemptUpdate()) << "no internet: no download";
}
