// The date calculator over the real calculator, offscreen: opened as a catalogue entry opens it,
// its dates picked on the wheels, its forms chosen on its tab bar, and OK or Cancel back to the
// calculator's entry line.
#include <gtest/gtest.h>

#include <string>

#include "Platform/Foundation/NSDateFormatter.h"
#include "tests/EndToEnd/OrbitrixAppScene.h"

namespace {
constexpr const char* kBlue = "#0476FFFF";

struct DateScene : OrbitrixAppScene {
  ScopedEnvironment zone{"TZ", "Europe/Berlin"};
  ScopedEnvironment all{"LC_ALL", "C"};

  DateScene() { EXPECT_EQ(play("open-screen DateCalculatorViewController\n"), ""); }

  // The texts of the labels of the two date faces, left to right: weekday, date, weekday, date.
  std::vector<HostViewRecord> faceLabels() {
    std::vector<HostViewRecord> out;
    bool inFace = false;
    int depth = 0;
    for (const auto& v : host->visibleViews()) {
      if (v.className == "HXDateView") {
        inFace = true, depth = v.depth;
      } else if (inFace && v.depth <= depth) {
        inFace = false;
      }
      if (inFace && v.kind == "label") out.push_back(v);
    }
    return out;
  }
  bool faceHighlighted(size_t face) {
    int seen = -1;
    for (const auto& v : host->visibleViews()) {
      if (v.className == "HXDateView") ++seen;
      if (seen == static_cast<int>(face) && v.kind == "image" && v.text == "HXImages.bundle/dateCalculator-date")
        return true;
      if (seen > static_cast<int>(face)) break;
    }
    return false;
  }
  std::string entryLine() {
    for (const auto& v : host->visibleViews())
      if (v.className == "HXInteractiveLabel") return v.text;
    return "<none>";
  }
};

std::string longDate(const Ref<NSDate>& date) {
  auto formatter = alloc<NSDateFormatter>()->init();
  formatter->setDateStyle(NSDateFormatterLongStyle);
  return formatter->stringFromDate(date);
}
}  // namespace

TEST(EndToEnd, TheDateCalculatorOpensOnTodayAndSwapsDatesPickedOutOfOrder) {
  DateScene s;
  const std::string today = longDate(NSDate::date());
  auto faces = s.faceLabels();
  ASSERT_EQ(faces.size(), 4u);
  EXPECT_EQ(faces[0].text, today);
  EXPECT_EQ(faces[2].text, today);
  EXPECT_EQ(faces[0].colour, kBlue) << "date 1 is the one the picker edits";
  EXPECT_EQ(faces[2].colour, "#000000FF");
  EXPECT_TRUE(s.faceHighlighted(0));
  EXPECT_FALSE(s.faceHighlighted(1));
  EXPECT_TRUE(s.shows("0 days"));
  EXPECT_TRUE(s.shows("was"));
  EXPECT_TRUE(s.shows("Days"));

  // Date 2 set before date 1: the two change places, and the highlight goes with the picked date.
  EXPECT_EQ(s.play("tap-id dateButton2\npick-date 2000-01-01\n"), "");
  faces = s.faceLabels();
  ASSERT_EQ(faces.size(), 4u);
  EXPECT_EQ(faces[1].text, "Saturday");
  EXPECT_EQ(faces[0].text, "January 1, 2000");
  EXPECT_EQ(faces[2].text, today);
  EXPECT_TRUE(s.faceHighlighted(0));
  EXPECT_FALSE(s.faceHighlighted(1));
  EXPECT_EQ(faces[0].colour, kBlue);
  // Picking today again on date 2 moves nothing: the picker carries the model's own time.
  EXPECT_EQ(s.play("tap-id dateButton2\n"), "");
  EXPECT_TRUE(s.faceHighlighted(1));
}

TEST(EndToEnd, TheDateCalculatorEntersTheLargestUnitOnOKAndNothingOnCancel) {
  DateScene s;
  EXPECT_EQ(s.play("pick-date 2021-01-10\ntap-id dateButton2\npick-date 2021-03-13\n"), "");
  EXPECT_TRUE(s.shows("62 days"));
  EXPECT_TRUE(s.shows("was"));
  EXPECT_EQ(s.play("tap-text Weeks+Days\n"), "");
  EXPECT_TRUE(s.shows("8 weeks and 6 days"));
  EXPECT_EQ(s.play("tap-text Yrs+Mos+Days\n"), "");
  EXPECT_TRUE(s.shows("2 months and 3 days"));
  EXPECT_EQ(s.play("tap-text Months+Days\n"), "");
  EXPECT_TRUE(s.shows("2 months and 3 days"));
  EXPECT_EQ(s.play("tap-text OK\n"), "");
  EXPECT_EQ(s.entryLine(), "(2)") << "the number as one item";
  EXPECT_FALSE(s.shows("Months+Days")) << "back on the calculator";

  // A new screen starts again on today, "Days"; Cancel leaves the entry as it was.
  EXPECT_EQ(s.play("open-screen DateCalculatorViewController\n"), "");
  EXPECT_TRUE(s.shows("0 days"));
  EXPECT_EQ(s.play("pick-date 2020-01-01\ntap-text Cancel\n"), "");
  EXPECT_EQ(s.entryLine(), "(2)");
  // Years with 0 of them still enter the years.
  EXPECT_EQ(s.play("open-screen DateCalculatorViewController\ntap-text Yrs+Mos+Days\n"
                   "pick-date 2021-01-10\ntap-id dateButton2\npick-date 2021-03-13\ntap-text OK\n"),
            "");
  EXPECT_EQ(s.entryLine(), "(2)(0)");
}
