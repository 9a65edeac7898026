/*
 * Drives a pointer over a 100 by 200 screen and compares the touches it sends to a recording
 * application. Log entries read as phase, touch identifier, position and tap count. A press opens
 * a touch that later moves and the release continue, and the times passed in decide whether taps
 * count as one sequence.
 */
#include "Platform/Host/HostPointer.h"

#include <gtest/gtest.h>

#include "tests/Platform/Host/RecordingApplication.h"

TEST(HostPointer, PressDragAndReleaseAreOneTouch) {
  RecordingApplication app;
  HostPointer pointer(app, CGSizeMake(100, 200));
  pointer.press({10, 20}, false, 1.0);
  pointer.move({10, 20}, 1.1);  // no movement: nothing to say
  pointer.move({15, 25}, 1.2);
  pointer.release({30, 40}, 1.3);
  // The release comes at a new place, (30,40) after (15,25), so a move there is reported before
  // the end.
  EXPECT_EQ(app.log, (std::vector<std::string>{"began #1(10,20)x1", "moved #1(15,25)x1", "moved #1(30,40)x1",
                                               "ended #1(30,40)x1"}));
  EXPECT_EQ(app.touches.back().timestamp, 1.3);
  pointer.move({50, 50}, 1.4);  // not pressed: no touch
  pointer.release({50, 50}, 1.4);
  EXPECT_EQ(app.log.size(), 4u);
}

TEST(HostPointer, CountsQuickTapsAtOnePlace) {
  RecordingApplication app;
  HostPointer pointer(app, CGSizeMake(100, 200));
  auto tapAt = [&](CGPoint p, double t) {
    pointer.press(p, false, t);
    pointer.release(p, t + 0.05);
    return app.touches.back().touches[0].tapCount;
  };
  // The second tap lies (5,2) away and 0.15 s after the first release, so it counts as 2. The
  // fourth comes 0.55 s after the third ended and starts again at 1. The fifth is soon enough, but
  // (35,98) away.
  EXPECT_EQ(tapAt({50, 50}, 1.0), 1);
  EXPECT_EQ(tapAt({55, 52}, 1.2), 2);
  EXPECT_EQ(tapAt({55, 52}, 1.4), 3);
  EXPECT_EQ(tapAt({55, 52}, 2.0), 1) << "too late";
  EXPECT_EQ(tapAt({90, 150}, 2.1), 1) << "too far";
  pointer.press({90, 150}, false, 2.2);
  pointer.cancel(2.3);
  // This press follows the tap at the same place, hence x2. Presses take identifiers two apart, so
  // the sixth is #11.
  EXPECT_EQ(app.log.back(), "cancelled #11(90,150)x2");
  EXPECT_EQ(tapAt({90, 150}, 2.4), 1) << "a cancelled touch ends the sequence";
}

TEST(HostPointer, APinchMirrorsThePointerAboutTheCentre) {
  RecordingApplication app;
  HostPointer pointer(app, CGSizeMake(100, 200));
  pointer.press({60, 100}, true, 1.0);
  pointer.move({80, 100}, 1.1);
  pointer.release({80, 100}, 1.2);
  // The centre is (50,100), so the second finger's x is 2 * 50 - 60 = 40 at first and 2 * 50 - 80
  // = 20 after the move.
  EXPECT_EQ(app.log, (std::vector<std::string>{"began #1(60,100)x1 #2(40,100)x1", "moved #1(80,100)x1 #2(20,100)x1",
                                               "ended #1(80,100)x1 #2(20,100)x1"}));
  pointer.press({10, 10}, false, 1.3);
  EXPECT_EQ(app.log.back(), "began #3(10,10)x1") << "new touches take new identifiers";
  pointer.press({20, 20}, false, 1.4);  // a second press without a release ends the first
  EXPECT_EQ(app.log[app.log.size() - 2], "cancelled #3(10,10)x1");
}
