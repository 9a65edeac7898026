/*
 * Feeds short documents to NSXMLParser and checks the delegate events, the result of the parse and
 * the error code. A recording delegate flattens start and end tags into strings, and a helper runs
 * one parse and returns these strings with the outcome. Comparing the strings proves both the
 * content and the order of events. Malformed documents and entity declarations must fail, yet
 * events reported before the error are kept.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Platform/Foundation/NSXMLParser.h"

namespace {
struct Recorder : NSXMLParserDelegate {
  std::vector<std::string> events;
  bool abortAtSecond = false;
  void parserDidStartElementNamespaceURIQualifiedNameAttributes(
      NSXMLParser& parser, const std::string& name, const std::string&, const std::string&,
      const std::map<std::string, std::string>& attributes) override {
    // The string has no closing bracket, and attributes come in the map's key order, not in
    // document order. A Cube with currency and rate becomes "<Cube currency=USD rate=1.0876".
    std::string e = "<" + name;
    for (const auto& [k, v] : attributes) e += " " + k + "=" + v;
    events.push_back(e);
    // End tags count as events too, but the check runs in start tags alone, so the second event
    // has to be a start tag for the abort to happen.
    if (abortAtSecond && events.size() == 2) parser.abortParsing();
  }
  void parserDidEndElementNamespaceURIQualifiedName(NSXMLParser&, const std::string& name, const std::string&,
                                                    const std::string&) override {
    events.push_back("/" + name);
  }
};

struct Outcome {
  bool ok;
  int code;
  std::vector<std::string> events;
};

Outcome parse(const std::string& text, bool abortAtSecond = false) {
  // Held here until the events have been copied out, so the recorder outlives the parse whether or
  // not the parser keeps its delegate alive.
  auto recorder = std::make_shared<Recorder>();
  recorder->abortAtSecond = abortAtSecond;
  auto parser = alloc<NSXMLParser>()->initWithData(text);
  parser->setDelegate(recorder);
  bool ok = parser->parse();
  return {ok, parser->parserErrorCode(), recorder->events};
}
}  // namespace

TEST(NSXMLParser, ReportsElementsWithAttributesInDocumentOrder) {
  auto r = parse(
      "<?xml version=\"1.0\"?><g:Envelope xmlns:g=\"urn:x\"><Cube><Cube time=\"2026-12-18\">"
      "<Cube currency=\"USD\" rate=\"1.0876\"/></Cube></Cube></g:Envelope>");
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.code, 0);
  // Names keep their prefix, and the xmlns declaration appears as an ordinary attribute. An empty
  // element still yields both a start and an end event.
  std::vector<std::string> expected = {"<g:Envelope xmlns:g=urn:x",
                                       "<Cube",
                                       "<Cube time=2026-12-18",
                                       "<Cube currency=USD rate=1.0876",
                                       "/Cube",
                                       "/Cube",
                                       "/Cube",
                                       "/g:Envelope"};
  EXPECT_EQ(r.events, expected);
}

TEST(NSXMLParser, BadDocumentsStopWithAnErrorKeepingEarlierEvents) {
  struct Case {
    const char* name;
    std::string text;
    size_t eventsBeforeError;
  };
  // The number counts events before the error. In the truncated case these are the start of a, the
  // start of b and the end of b; the unfinished c is never reported. The entity cases expect 0
  // because the refusal comes in the DOCTYPE, ahead of the root element.
  const std::vector<Case> cases = {
      {"empty", "", 0},
      {"truncated", "<a><b x=\"1\"/><c", 3},
      {"mismatched tags", "<a><b></a>", 2},
      {"not xml", "<html>oops</body>", 1},
      {"internal entity", "<!DOCTYPE a [<!ENTITY e \"boom\">]><a>&e;</a>", 0},
      {"nested entities", "<!DOCTYPE a [<!ENTITY a \"x\"><!ENTITY b \"&a;&a;&a;\">]><a>&b;</a>", 0},
      {"external entity", "<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><a>&e;</a>", 0},
      {"parameter entity", "<!DOCTYPE a [<!ENTITY % p SYSTEM \"http://127.0.0.1:1/x.dtd\"> %p;]><a/>", 0},
  };
  for (const auto& c : cases) {
    auto r = parse(c.text);
    EXPECT_FALSE(r.ok) << c.name;
    EXPECT_NE(r.code, 0) << c.name;
    EXPECT_EQ(r.events.size(), c.eventsBeforeError) << c.name;
  }
  EXPECT_EQ(parse("<!DOCTYPE a [<!ENTITY e \"boom\">]><a>&e;</a>").code, NSXMLParser::kEntityDeclarationRefused);
}

TEST(NSXMLParser, AbortFromTheDelegateStopsTheParse) {
  auto r = parse("<a><b/><c/><d/></a>", true);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.code, NSXMLParser::kAborted);
  // The starts of a and b are the two events. Even the end of b, the element being reported at the
  // abort, must not follow.
  EXPECT_EQ(r.events.size(), 2u);
}

TEST(NSXMLParser, ParsesWithoutADelegateAndTwice) {
  auto parser = alloc<NSXMLParser>()->initWithData("<a><b/></a>");
  EXPECT_TRUE(parser->parse());
  // A second parse on the same object has to start over from the same data, so the first one must
  // not use it up.
  EXPECT_TRUE(parser->parse());
}
