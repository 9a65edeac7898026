#include "Classes/converters/HXExchangeRateParser.h"

#include <cmath>

#include "Platform/Foundation/NSString.h"
#include "Platform/Foundation/NSStringFormat.h"

Ref<HXExchangeRateParser> HXExchangeRateParser::initWithCurrencyQuantityExchangeRateData(
    const Ref<HXQuantity>& currencyQuantity, std::string exchangeRateData) {
  if (!super::init()) return nullptr;
  currencyQuantity_ = currencyQuantity;
  exchangeRateData_ = std::move(exchangeRateData);
  return self<HXExchangeRateParser>();
}

bool HXExchangeRateParser::parse() {
  auto parser = alloc<NSXMLParser>()->initWithData(exchangeRateData_);
  parser->setDelegate(std::dynamic_pointer_cast<NSXMLParserDelegate>(self<HXExchangeRateParser>()));
  return parser->parse();
}

void HXExchangeRateParser::parserDidStartElementNamespaceURIQualifiedNameAttributes(
    NSXMLParser&, const std::string&, const std::string&, const std::string&,
    const std::map<std::string, std::string>& attributes) {
  const auto currency = attributes.find("currency");
  const auto rateText = attributes.find("rate");
  if (currency == attributes.end() || !currencyQuantity_) return;
  const double rate = rateText == attributes.end() ? 0 : NSString::stringWithString(rateText->second)->doubleValue();
  // Only a positive, finite rate says what a currency is worth; a zero, negative or overflowing
  // one leaves the currency without data.
  if (!(rate > 0) || !std::isfinite(rate) || !std::isfinite(1 / rate)) return;
  auto unit = currencyQuantity_->unitWithAbbreviation(currency->second);
  if (!unit) return;
  unit->setUnitConversionString(NSStringWithFormat("%.15f", 1 / rate));
  // A rate so large that fifteen decimals show nothing of its inverse gives no usable factor.
  if (!std::isnan(unit->unitConversion())) ++ratesRead_;
}
