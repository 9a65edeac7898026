#pragma once
// An event-driven XML reader over expat. It hands each element start, with its attributes, to a
// delegate. Documents are outside input, so a document that declares entities or refers to an
// external one is refused as an error instead of being expanded.

#include <map>
#include <string>

#include "Platform/Foundation/NSObject.h"

class NSXMLParser;

class NSXMLParserDelegate {
 public:
  virtual ~NSXMLParserDelegate() = default;
  // `parser:didStartElement:namespaceURI:qualifiedName:attributes:`. Namespaces are not processed,
  // so the element name is the name as written and the namespace and qualified name are empty.
  virtual void parserDidStartElementNamespaceURIQualifiedNameAttributes(
      NSXMLParser& /*parser*/, const std::string& /*elementName*/, const std::string& /*namespaceURI*/,
      const std::string& /*qualifiedName*/, const std::map<std::string, std::string>& /*attributes*/) {}
  virtual void parserDidEndElementNamespaceURIQualifiedName(NSXMLParser& /*parser*/, const std::string& /*elementName*/,
                                                            const std::string& /*namespaceURI*/,
                                                            const std::string& /*qualifiedName*/) {}
  virtual void parserFoundCharacters(NSXMLParser& /*parser*/, const std::string& /*text*/) {}
  virtual void parserParseErrorOccurred(NSXMLParser& /*parser*/, const std::string& /*message*/) {}
};

class NSXMLParser : public NSObject {
  NS_CLASS(NSXMLParser, NSObject)
 public:
  // The document's bytes, as downloaded or read from a file.
  Ref<NSXMLParser> initWithData(std::string bytes);

  // Held weakly, as platform delegates are.
  void setDelegate(const Ref<NSXMLParserDelegate>& delegate) { delegate_ = delegate; }
  Ref<NSXMLParserDelegate> delegate() const { return delegate_.lock(); }

  // Runs through the whole document; YES when it was read to its end without an error. Events
  // reported before an error stay reported.
  bool parse();
  // Stops a parse in progress (from a delegate call); parse then answers NO.
  void abortParsing();

  // The error of the last parse: 0 and "" when there was none.
  int parserErrorCode() const { return errorCode_; }
  const std::string& parserErrorDescription() const { return errorDescription_; }
  long lineNumber() const { return lineNumber_; }

  // Error codes beside expat's own.
  static constexpr int kEntityDeclarationRefused = 1001;
  static constexpr int kAborted = 1002;

 private:
  struct Callbacks;
  std::string bytes_;
  Weak<NSXMLParserDelegate> delegate_;
  void* expat_ = nullptr;  // the XML_Parser of a parse in progress
  bool aborted_ = false;
  int errorCode_ = 0;
  std::string errorDescription_;
  long lineNumber_ = 0;
};
