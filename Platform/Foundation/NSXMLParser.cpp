/*
 * Runs an in-memory document through expat and turns the events into delegate calls. A parse
 * creates an expat parser, passes the object itself as user data and feeds in the bytes; the
 * static callbacks get the object back from that pointer. Refusals and aborts travel through
 * errorCode_ and aborted_, which the callbacks also read to stay quiet after a stop. The bytes are
 * kept, so the same document can be parsed again.
 */
#include "Platform/Foundation/NSXMLParser.h"

#include <expat.h>

#include <algorithm>

struct NSXMLParser::Callbacks {
  static NSXMLParser& parserOf(void* userData) { return *static_cast<NSXMLParser*>(userData); }
  // expat may still report the event it is in after a stop; a stopped parse reports nothing more.
  static bool stopped(const NSXMLParser& p) { return p.aborted_ || p.errorCode_ != 0; }

  static void startElement(void* userData, const XML_Char* name, const XML_Char** atts) {
    NSXMLParser& p = parserOf(userData);
    auto delegate = p.delegate();
    if (!delegate || stopped(p)) return;
    std::map<std::string, std::string> attributes;
    // expat passes names and values alternately with a null at the end: {"id", "7", null} gives
    // the one pair id=7.
    for (int i = 0; atts && atts[i] && atts[i + 1]; i += 2) attributes.emplace(atts[i], atts[i + 1]);
    delegate->parserDidStartElementNamespaceURIQualifiedNameAttributes(p, name, "", "", attributes);
  }

  static void endElement(void* userData, const XML_Char* name) {
    NSXMLParser& p = parserOf(userData);
    if (stopped(p)) return;
    if (auto delegate = p.delegate()) delegate->parserDidEndElementNamespaceURIQualifiedName(p, name, "", "");
  }

  static void characters(void* userData, const XML_Char* s, int len) {
    NSXMLParser& p = parserOf(userData);
    if (stopped(p)) return;
    // expat's text is not null-terminated, so the length must be used. One run of text may arrive
    // in several calls, and a delegate has to join them.
    if (auto delegate = p.delegate()) delegate->parserFoundCharacters(p, std::string(s, static_cast<size_t>(len)));
  }

  // Any entity declaration, internal or external, ends the parse: expanding entities of an
  // untrusted document is how it grows without bound or reaches outside files.
  static void entityDeclaration(void* userData, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                                const XML_Char*, const XML_Char*, const XML_Char*) {
    NSXMLParser& p = parserOf(userData);
    p.errorCode_ = kEntityDeclarationRefused;
    p.errorDescription_ = "entity declarations are not accepted";
    // XML_FALSE makes the stop final, so XML_Parse returns an error and parse keeps the code set
    // here.
    XML_StopParser(static_cast<XML_Parser>(p.expat_), XML_FALSE);
  }

  static int externalEntityReference(XML_Parser, const XML_Char*, const XML_Char*, const XML_Char*, const XML_Char*) {
    return XML_STATUS_ERROR;  // never fetched
  }
};

Ref<NSXMLParser> NSXMLParser::initWithData(std::string bytes) {
  if (!super::init()) return nullptr;
  bytes_ = std::move(bytes);
  return self<NSXMLParser>();
}

bool NSXMLParser::parse() {
  errorCode_ = 0;
  errorDescription_.clear();
  aborted_ = false;
  lineNumber_ = 0;
  XML_Parser parser = XML_ParserCreate(nullptr);
  if (!parser) {
    errorCode_ = XML_ERROR_NO_MEMORY;
    errorDescription_ = XML_ErrorString(XML_ERROR_NO_MEMORY);
    return false;
  }
  expat_ = parser;
  XML_SetUserData(parser, this);
  XML_SetElementHandler(parser, &Callbacks::startElement, &Callbacks::endElement);
  XML_SetCharacterDataHandler(parser, &Callbacks::characters);
  XML_SetEntityDeclHandler(parser, &Callbacks::entityDeclaration);
  XML_SetExternalEntityRefHandler(parser, &Callbacks::externalEntityReference);
  XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);

  // Fed in pieces so that a document of any size never overflows expat's int length.
  constexpr size_t kPiece = 1 << 20;
  bool ok = true;
  size_t offset = 0;
  // The body runs at least once, so an empty document still reaches expat as a final piece of
  // length 0 and fails for having no root element. A document of 2.5 MiB goes in as 1 MiB, 1 MiB
  // and 0.5 MiB, with only the third marked last.
  do {
    size_t n = std::min(kPiece, bytes_.size() - offset);
    bool last = offset + n == bytes_.size();
    if (XML_Parse(parser, bytes_.data() + offset, static_cast<int>(n), last ? XML_TRUE : XML_FALSE) != XML_STATUS_OK) {
      ok = false;
      break;
    }
    offset += n;
  } while (offset < bytes_.size());

  if (!ok) {
    // The line number and error code belong to the expat parser and must be read before it is
    // freed.
    lineNumber_ = static_cast<long>(XML_GetCurrentLineNumber(parser));
    if (aborted_) {
      errorCode_ = kAborted;
      errorDescription_ = "parsing was aborted";
    } else if (errorCode_ == 0) {
      errorCode_ = XML_GetErrorCode(parser);
      errorDescription_ = XML_ErrorString(XML_GetErrorCode(parser));
    }
  }
  // Cleared before the delegate hears of the error, so an abortParsing call from that report does
  // nothing instead of reaching a freed parser.
  expat_ = nullptr;
  XML_ParserFree(parser);
  if (!ok) {
    if (auto delegate = this->delegate()) delegate->parserParseErrorOccurred(*this, errorDescription_);
  }
  return ok;
}

void NSXMLParser::abortParsing() {
  if (!expat_) return;
  aborted_ = true;
  XML_StopParser(static_cast<XML_Parser>(expat_), XML_FALSE);
}
