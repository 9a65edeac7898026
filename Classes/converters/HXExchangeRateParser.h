#pragma once
// Reads the daily rate document: every element with a "currency" code and a "rate" (units of that
// currency per euro) gives the currency unit of that code its factor, 1 / rate euros.

#include <string>

#include "Classes/converters/HXQuantity.h"
#include "Platform/Foundation/NSXMLParser.h"

class HXExchangeRateParser : public NSObject, public NSXMLParserDelegate {
  NS_CLASS(HXExchangeRateParser, NSObject)
 public:
  Ref<HXExchangeRateParser> initWithCurrencyQuantityExchangeRateData(const Ref<HXQuantity>& currencyQuantity,
                                                                     std::string exchangeRateData);
  // Runs the XML reader over the document. Rates read before an error stay set. Answers whether
  // the document was read to its end.
  bool parse();
  // How many units got a factor from the document.
  int ratesRead() const { return ratesRead_; }

  void parserDidStartElementNamespaceURIQualifiedNameAttributes(
      NSXMLParser& parser, const std::string& elementName, const std::string& namespaceURI,
      const std::string& qualifiedName, const std::map<std::string, std::string>& attributes) override;

  const Ref<HXQuantity>& currencyQuantity() const { return currencyQuantity_; }
  const std::string& exchangeRateData() const { return exchangeRateData_; }

 private:
  Ref<HXQuantity> currencyQuantity_;
  std::string exchangeRateData_;
  int ratesRead_ = 0;
};
