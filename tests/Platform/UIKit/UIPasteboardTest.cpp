/*
 * Drives the shared general pasteboard through replacement, lookup by type, text observation and
 * emptying. Setting items or a string drops what was held before, and a lookup takes the earliest
 * item that has the type. The observer gathers the texts in a local vector, so one comparison near
 * the end checks both the number and the order of the notifications.
 */
#include "Platform/UIKit/UIPasteboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Foundation/NSData.h"
#include "Platform/Foundation/NSString.h"

namespace {

TEST(UIPasteboard, ItemsReplaceWhatItHeldAndAnswerByType) {
  auto board = UIPasteboard::generalPasteboard();
  EXPECT_EQ(UIPasteboard::generalPasteboard(), board);
  std::vector<std::string> texts;
  board->setTextObserver([&](const std::string& text) { texts.push_back(text); });

  board->setItems({{{UIPasteboardTypeText, NSString::stringWithString("2+3")},
                    {"com.example.data", NSData::dataWithString("bytes")}}});
  EXPECT_EQ(board->numberOfItems(), 1);
  EXPECT_EQ(board->string().value_or("?"), "2+3");
  EXPECT_EQ(board->dataForPasteboardType("com.example.data")->string(), "bytes");
  EXPECT_EQ(board->dataForPasteboardType(UIPasteboardTypeText)->string(), "2+3");  // text as its bytes
  EXPECT_TRUE(board->containsPasteboardType("com.example.data"));

  board->setString("x");
  EXPECT_FALSE(board->containsPasteboardType("com.example.data"));
  EXPECT_EQ(board->string().value_or("?"), "x");

  // The first item that has the type answers.
  board->setItems({{{"com.example.data", NSData::dataWithString("first")}},
                   {{"com.example.data", NSData::dataWithString("second")},
                    {UIPasteboardTypeText, NSString::stringWithString("t")}}});
  EXPECT_EQ(board->dataForPasteboardType("com.example.data")->string(), "first");
  EXPECT_EQ(board->string().value_or("?"), "t");
  EXPECT_EQ(texts, (std::vector<std::string>{"2+3", "x", "t"}));

  // The observer refers to the local vector and the shared board can outlive this test, so it has
  // to be removed before the vector goes out of scope.
  board->setTextObserver(nullptr);
  board->setItems({});
  EXPECT_FALSE(board->string());
  EXPECT_EQ(board->dataForPasteboardType("com.example.data"), nullptr);
}

}  // namespace
