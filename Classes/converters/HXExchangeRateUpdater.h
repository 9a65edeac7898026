#pragma once
// Fetches the daily euro reference rates over HTTPS, keeps the last good document in
// Documents/"rawCurrencyData" and turns it into the currency quantity of the converter's model.
// The document comes from outside: an answer replaces the stored one only when it is a whole,
// well-formed document of sensible size that gives at least one usable rate; anything else keeps
// the previous rates and date, so that the next build of the list tries again.

#include <string>

#include "Classes/converters/HXQuantity.h"
#include "Platform/Foundation/NSDate.h"
#include "Platform/Foundation/NSURLConnection.h"

class UnitConverterModel;

class HXExchangeRateUpdater : public NSObject, public NSURLConnectionDelegate {
  NS_CLASS(HXExchangeRateUpdater, NSObject)
 public:
  // The document's path on the publisher's host.
  static constexpr const char* kRatesPath = "/stats/eurofxref/eurofxref-daily.xml";
  // The host when ORBITRIX_RATES_HOST does not name another ("host" or "host:port").
  static constexpr const char* kDefaultRatesHost = "www.ecb.europa.eu";
  // The real document is a few kilobytes; a body beyond this is no rate document.
  static constexpr size_t kMaximumDocumentBytes = 1 << 20;

  Ref<HXExchangeRateUpdater> init();

  static Ref<NSURL> currencyURL();
  static bool internetIsAvailable();
  // NO when the internet cannot be reached. While a download runs no second one starts.
  bool attemptUpdate();

  void connectionDidReceiveResponse(NSURLConnection& connection, const Ref<NSURLResponse>& response) override;
  void connectionDidReceiveData(NSURLConnection& connection, const std::string& data) override;
  void connectionDidFailWithError(NSURLConnection& connection, const Ref<NSURLError>& error) override;
  void connectionDidFinishLoading(NSURLConnection& connection) override;

  // Applies the document, dates it now and stores both.
  void processAndSaveWithData(const std::string& data);
  void processResponseWithData(const std::optional<std::string>& data);
  Ref<HXQuantity> processedCurrencyQuantityWithoutUserHidingWithData(const std::optional<std::string>& data);
  static Ref<HXQuantity> rawCurrencyQuantity();
  void updateWithSavedData();
  void readResponseFromDisk();
  // Whether the file now holds them; a failure is logged.
  bool saveResponseDataDate(const std::string& data, const Ref<NSDate>& date);
  static std::string pathForCurrencyData();
  std::optional<std::vector<std::string>> sortedCurrencyNamesPlural(bool plural);

  const std::optional<std::string>& responseData() const { return responseData_; }
  const Ref<NSURLConnection>& currencyUpdateConnection() const { return connection_; }
  const Ref<NSDate>& lastUpdateDate() const { return lastUpdateDate_; }
  void setLastUpdateDate(const Ref<NSDate>& date) { lastUpdateDate_ = date; }
  const std::optional<std::string>& latestCompleteResponseData() const { return latestCompleteResponseData_; }
  void setLatestCompleteResponseData(std::optional<std::string> data) { latestCompleteResponseData_ = std::move(data); }
  Ref<UnitConverterModel> unitConverterModel() const { return unitConverterModel_.lock(); }
  void setUnitConverterModel(const Ref<UnitConverterModel>& model) { unitConverterModel_ = model; }

 private:
  // Whether a finished answer may replace the stored document.
  bool answerIsAcceptable(const std::string& body);

  std::optional<std::string> responseData_;
  Ref<NSURLConnection> connection_;
  Ref<NSDate> lastUpdateDate_;
  std::optional<std::string> latestCompleteResponseData_;
  Weak<UnitConverterModel> unitConverterModel_;
  long responseStatus_ = 0;
  bool responseTooLarge_ = false;
};
