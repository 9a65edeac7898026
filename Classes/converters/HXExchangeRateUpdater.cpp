/*
 * Downloads the currency rate document, checks it, and hands the resulting currencies to the
 * converter's model. A download collects its body through the connection callbacks; once finished,
 * the body is tried on a throwaway quantity, and only if it passes is it applied, dated and
 * archived on the main thread. Saved data takes the same path into the model but skips the
 * download, the check and the new date. The model is held weakly, so a document can be kept even
 * when no model is there to receive it.
 */
#include "Classes/converters/HXExchangeRateUpdater.h"

#include <cstdlib>

#include "Classes/calculator/HXRequirementsAdditions.h"
#include "Classes/converters/HXConverterFiles.h"
#include "Classes/converters/HXExchangeRateParser.h"
#include "Classes/converters/UnitConverterModel.h"
#include "Platform/Foundation/NSAtomicFile.h"
#include "Platform/Foundation/NSBundle.h"
#include "Platform/Foundation/NSData.h"
#include "Platform/Foundation/NSKeyedArchiver.h"
#include "Platform/Foundation/NSKeyedUnarchiver.h"
#include "Platform/Foundation/NSThread.h"
#include "Platform/Foundation/dispatch.h"
#include "Platform/SystemConfiguration/SCNetworkReachability.h"

namespace {
// Writer and reader share these keys; with a changed key, files already on disk would decode
// without their document or date.
constexpr const char* kDataKey = "lastCompleteResponseData";
constexpr const char* kDateKey = "lastResponseDate";

// Clears the factors the resource gives (all but the main unit's) and fills them from the document.
// Answers the number of usable rates read; `complete` tells whether the document parsed to its end.
int fillFromDocument(const Ref<HXQuantity>& quantity, const std::string& data, bool* complete = nullptr) {
  auto main = quantity->mainUnit();
  // Clearing first leaves a currency the document does not mention without a factor, instead of
  // with the one from the resource.
  for (const auto& unit : quantity->unitsArray()) {
    if (unit != main) unit->setUnitConversionString(std::nullopt);
  }
  auto parser = alloc<HXExchangeRateParser>()->initWithCurrencyQuantityExchangeRateData(quantity, data);
  const bool parsed = parser->parse();
  if (complete) *complete = parsed;
  // The count and the completeness are separate answers: a document that breaks off after ten
  // usable rates gives 10 and false.
  return parser->ratesRead();
}
}  // namespace

Ref<HXExchangeRateUpdater> HXExchangeRateUpdater::init() {
  if (!super::init()) return nullptr;
  return self<HXExchangeRateUpdater>();
}

// An empty variable counts as unset. The host is placed in the address as it stands, which is why
// it may carry a port; the scheme is HTTPS either way.
Ref<NSURL> HXExchangeRateUpdater::currencyURL() {
  const char* host = std::getenv("ORBITRIX_RATES_HOST");
  return NSURL::URLWithString(std::string("https://") + (host && *host ? host : kDefaultRatesHost) + kRatesPath);
}

bool HXExchangeRateUpdater::internetIsAvailable() { return SCNetworkReachability::internetIsReachable(); }

// True means only that a download is running, not that rates have arrived; the outcome comes later
// through the connection callbacks.
bool HXExchangeRateUpdater::attemptUpdate() {
  if (!internetIsAvailable()) return false;
  // One download at a time: its body is never mixed with another's.
  if (connection_ && connection_->isRunning()) return true;
  auto url = currencyURL();
  if (!url) return false;
  auto request = NSURLRequest::requestWithURL(url);
  if (const char* caFile = std::getenv("ORBITRIX_RATES_CA_FILE"); caFile && *caFile) {
    request->setTrustedCertificateAuthoritiesFile(caFile);
  }
  // What the previous download left is cleared before the new connection exists, so its status or
  // size flag cannot decide about the new answer.
  responseData_.reset();
  responseStatus_ = 0;
  responseTooLarge_ = false;
  connection_ = NSURLConnection::connectionWithRequestDelegate(
      request, std::dynamic_pointer_cast<NSURLConnectionDelegate>(self<HXExchangeRateUpdater>()));
  return true;
}

void HXExchangeRateUpdater::connectionDidReceiveResponse(NSURLConnection& connection,
                                                         const Ref<NSURLResponse>& response) {
  // Every callback ignores a connection other than the current one, so a late call from a replaced
  // download cannot touch this body.
  if (&connection != connection_.get()) return;
  // An empty string, unlike no value, marks the body as open for data. A further response on the
  // same connection starts the body afresh.
  responseData_ = std::string();
  auto http = cast<NSHTTPURLResponse>(response);
  // A response that is not HTTP gets status 0, which the final check refuses.
  responseStatus_ = http ? http->statusCode() : 0;
  // A declared length over the limit is only noted here; the first piece of data then cancels the
  // download.
  responseTooLarge_ = response && response->expectedContentLength() > static_cast<long long>(kMaximumDocumentBytes);
}

void HXExchangeRateUpdater::connectionDidReceiveData(NSURLConnection& connection, const std::string& data) {
  if (&connection != connection_.get() || !responseData_) return;
  // The size is tested before appending, so the body never grows past 1,048,576 bytes: with
  // 1,048,000 held, a piece of 1,000 ends the download.
  if (responseTooLarge_ || responseData_->size() + data.size() > kMaximumDocumentBytes) {
    // No rate document is this large: stop reading, keep what is stored.
    responseTooLarge_ = true;
    // With no body left, later pieces are dropped and a finish call finds nothing to apply.
    responseData_.reset();
    connection.cancel();
    return;
  }
  responseData_->append(data);
}

// Only the partial body goes; the stored document, its date and the model's rates stay.
void HXExchangeRateUpdater::connectionDidFailWithError(NSURLConnection& connection, const Ref<NSURLError>&) {
  if (&connection != connection_.get()) return;
  responseData_.reset();
}

void HXExchangeRateUpdater::connectionDidFinishLoading(NSURLConnection& connection) {
  if (&connection != connection_.get()) return;
  std::optional<std::string> body = std::move(responseData_);
  // Moving out of an optional leaves it holding a value, so it has to be emptied explicitly.
  responseData_.reset();
  if (!body || !answerIsAcceptable(*body)) return;
  if (NSThread::isMainThread()) {
    processAndSaveWithData(*body);
  } else {
    // The block holds the updater strongly, so it stays alive until the main thread has applied
    // and saved the data.
    auto me = self<HXExchangeRateUpdater>();
    dispatch_async_main([me, data = std::move(*body)] { me->processAndSaveWithData(data); });
  }
}

// Cheap tests come before the parse. The trial fills a quantity built just for it, so a refused
// answer never reaches the model's rates.
bool HXExchangeRateUpdater::answerIsAcceptable(const std::string& body) {
  if (responseStatus_ != 200 || responseTooLarge_ || body.empty() || body.size() > kMaximumDocumentBytes) return false;
  auto quantity = rawCurrencyQuantity();
  if (!quantity) return false;
  bool complete = false;
  const int rates = fillFromDocument(quantity, body, &complete);
  // A whole document (a cut-short or tampered one does not parse) with at least one usable rate.
  return complete && rates > 0;
}

// The model has its new rates before the file is written, so a failed write costs only the stored
// copy, not the rates in use.
void HXExchangeRateUpdater::processAndSaveWithData(const std::string& data) {
  processResponseWithData(data);
  lastUpdateDate_ = NSDate::date();
  saveResponseDataDate(data, lastUpdateDate_);
}

// No data changes nothing. Otherwise the document is kept first, whether or not a model is there
// to take the currencies.
void HXExchangeRateUpdater::processResponseWithData(const std::optional<std::string>& data) {
  if (!data) return;
  latestCompleteResponseData_ = data;
  if (auto model = unitConverterModel())
    model->setOrReplaceCurrenciesWithQuantity(processedCurrencyQuantityWithoutUserHidingWithData(data));
}

Ref<HXQuantity> HXExchangeRateUpdater::processedCurrencyQuantityWithoutUserHidingWithData(
    const std::optional<std::string>& data) {
  if (!data) return nullptr;
  auto quantity = rawCurrencyQuantity();
  if (!quantity) return nullptr;
  fillFromDocument(quantity, *data);
  quantity->sortUnitsAlphabetically();
  return quantity;
}

// Each call reads the resource and builds a new quantity, which callers may clear and fill freely.
// Null when the resource cannot be found or read.
Ref<HXQuantity> HXExchangeRateUpdater::rawCurrencyQuantity() {
  const std::string path = NSBundle::mainBundle()->pathForResourceOfType("Currencies", "plist");
  if (path.empty()) return nullptr;
  auto dictionary = NSDictionary::dictionaryWithContentsOfFile(path);
  if (!dictionary) return nullptr;
  return alloc<HXQuantity>()->initWithDictionaryMetRequirements(dictionary,
                                                                HXRequirementsProtocolHelper::genericMetRequirements());
}

// The date comes from the file, so old rates keep their old date. If the file cannot be read, a
// document already in memory is applied again.
void HXExchangeRateUpdater::updateWithSavedData() {
  readResponseFromDisk();
  processResponseWithData(latestCompleteResponseData_);
}

void HXExchangeRateUpdater::readResponseFromDisk() {
  // The stored document and the archive around it.
  auto bytes = NSAtomicFile::readBytes(pathForCurrencyData(), 2 * kMaximumDocumentBytes);
  if (!bytes || bytes->empty()) return;
  auto reader = alloc<NSKeyedUnarchiver>()->initForReadingWithBytes(std::move(*bytes));
  reader->setAllowedClassNames({"NSData", "NSMutableData", "NSDate"});
  if (reader->decodingFailed()) return;  // not a keyed archive: as if there were no file
  auto data = reader->decodeObjectOfClassForKey<NSData>(kDataKey);
  auto date = reader->decodeObjectOfClassForKey<NSDate>(kDateKey);
  // Both values are decoded before either field is set, so a file that fails halfway leaves the
  // document and date in memory as they were.
  reader->finishDecoding();
  if (reader->decodingFailed()) return;
  // An archive that decodes well but holds no document does clear the one in memory.
  latestCompleteResponseData_ = data ? std::optional<std::string>(data->string()) : std::nullopt;
  lastUpdateDate_ = date;
}

bool HXExchangeRateUpdater::saveResponseDataDate(const std::string& data, const Ref<NSDate>& date) {
  auto writer = alloc<NSKeyedArchiver>()->initRequiringSecureCoding(false);
  writer->encodeObjectForKey(NSData::dataWithString(data), kDataKey);
  writer->encodeObjectForKey(date, kDateKey);
  return HXConverterFiles::writeArchive(*writer, pathForCurrencyData());
}

std::string HXExchangeRateUpdater::pathForCurrencyData() { return HXConverterFiles::documentsPath("rawCurrencyData"); }

// The names come from a quantity rebuilt out of the kept document on each call, not from the
// model. There is no list until a document has been loaded or downloaded.
std::optional<std::vector<std::string>> HXExchangeRateUpdater::sortedCurrencyNamesPlural(bool plural) {
  if (!latestCompleteResponseData_) return std::nullopt;
  auto quantity = processedCurrencyQuantityWithoutUserHidingWithData(latestCompleteResponseData_);
  if (!quantity) return std::nullopt;
  return quantity->allUnitNamesPlural(plural);
}
