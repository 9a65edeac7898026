/*
 * Checks how line segments join into open paths and closed loops. The single-path tests fix, case
 * by case, which end grows and when a path closes. The accumulator tests then turn truth grids
 * into boundary segments and feed them, in the same order, to GraphViewPathAccumulator and to a
 * plain linear search, whose paths and loops must agree in order and in their points. Input order
 * matters, since a segment goes to the earliest open path that takes it.
 */
#include "Classes/graphing/GraphViewPath.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Classes/graphing/GraphViewPathAccumulator.h"

namespace {
// Feeds neighbouring points as segments, so the path grows at its back. A list that came back to
// its first point before its end would close early, and a loop refuses further segments. An empty
// list gives an empty path.
Ref<GraphViewPath> pathOf(std::vector<CGPoint> points) {
  auto path = alloc<GraphViewPath>();
  bool loop = false;
  // A single point has no pair for the loop below, so it goes in as a segment from the point to
  // itself; this leaves one point and counts as a loop.
  if (points.size() == 1) path->tryToAddLineSegmentFromPointToPointMakingLoop(points[0], points[0], &loop);
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    path->tryToAddLineSegmentFromPointToPointMakingLoop(points[i], points[i + 1], &loop);
  }
  return path;
}

std::vector<CGPoint> pointsOf(const Ref<GraphViewPath>& path) { return path->pointArray(); }

const CGPoint A{0, 0}, B{1, 0}, C{2, 0}, D{3, 0}, X{9, 9};

// The joining as a plain search of the open paths in order, kept here to check the indexed one.
struct LinearAccumulator {
  // Open paths stay in the order they were started and loops in the order they closed, because the
  // comparison goes by index.
  std::vector<Ref<GraphViewPath>> open, loops;
  // One segment can lengthen one path and then link it to one later path. With A-B and C-D open,
  // the segment B-C makes the first A-B-C, which then takes in C-D; A-B-C-D stays in the first
  // place and the second is erased.
  void add(CGPoint p1, CGPoint p2) {
    for (size_t i = 0; i < open.size(); ++i) {
      bool loop = false;
      if (!open[i]->tryToAddLineSegmentFromPointToPointMakingLoop(p1, p2, &loop)) continue;
      auto grown = open[i];
      if (loop) {
        loops.push_back(grown);
        open.erase(open.begin() + static_cast<long>(i));
        return;
      }
      // The earlier paths have just refused this segment, so none of them ends at the point it
      // added; a match for the new end can only come later in the list.
      for (size_t j = i + 1; j < open.size(); ++j) {
        bool closed = false;
        if (!grown->tryToMergePathMakingLoop(open[j], &closed)) continue;
        // The points of path j are now in the grown path. As j is greater than i, this erase
        // leaves index i valid for the one below.
        open.erase(open.begin() + static_cast<long>(j));
        if (closed) {
          loops.push_back(grown);
          open.erase(open.begin() + static_cast<long>(i));
        }
        return;
      }
      return;
    }
    auto path = alloc<GraphViewPath>();
    bool loop = false;
    // A segment of one point closes at once, so a new path can go straight to the loops.
    path->tryToAddLineSegmentFromPointToPointMakingLoop(p1, p2, &loop);
    (loop ? loops : open).push_back(path);
  }
};

// The segments of a truth grid, in the order the shading makes them (the block pieces of each
// pixel from the second row and column on, row by row).
std::vector<std::pair<CGPoint, CGPoint>> boundarySegments(const std::vector<std::vector<int>>& truth) {
  std::vector<std::pair<CGPoint, CGPoint>> segments;
  for (size_t j = 1; j < truth.size(); ++j)
    for (size_t i = 1; i < truth[j].size(); ++i) {
      // The pixel itself weighs 1, its left neighbour 2, the one above 4 and the one above left 8.
      // A lone true pixel at (1, 1) therefore gives 1, 2, 4 and 8 in the four blocks that contain
      // it.
      const int index = truth[j][i] + 2 * truth[j][i - 1] + 4 * truth[j - 1][i] + 8 * truth[j - 1][i - 1];
      // A fresh accumulator for each block keeps its pieces from joining those of other blocks,
      // which would hide the separate segments.
      auto one = alloc<GraphViewPathAccumulator>();
      one->addBoundaryOfPixelBlock(static_cast<int>(i), static_cast<int>(j), index);
      for (const auto& path : one->pathAndLoopArray()) segments.push_back({path->firstPoint(), path->lastPoint()});
    }
  return segments;
}

std::vector<std::vector<int>> randomGrid(int w, int h, uint32_t seed, int percent) {
  std::vector<std::vector<int>> grid(h, std::vector<int>(w));
  for (auto& row : grid)
    for (int& cell : row) {
      // Unsigned arithmetic wraps at 32 bits by definition, so a seed gives the same grid on every
      // platform.
      seed = seed * 1664525u + 1013904223u;
      // The upper bits are used because the low bits of such a generator repeat quickly. Seed 1
      // first becomes 1015568748, whose upper half is 15496; 96 is not below 50, so that cell is
      // 0.
      cell = (seed >> 16) % 100 < static_cast<uint32_t>(percent);
    }
  return grid;
}
}  // namespace

TEST(GraphViewPath, ASegmentJoinsAtEitherEnd) {
  struct Case {
    const char* what;
    std::vector<CGPoint> path;
    CGPoint p1, p2;
    bool taken, loop;
    std::vector<CGPoint> after;
  } cases[] = {
      {"an empty path takes both points", {}, A, B, true, false, {A, B}},
      {"an empty path given one point twice is a loop", {}, A, A, true, true, {A}},
      {"p1 at the last point: p2 is appended", {A, B}, B, C, true, false, {A, B, C}},
      {"p2 at the last point: p1 is appended", {A, B}, C, B, true, false, {A, B, C}},
      {"appending the first point closes a loop", {A, B, C}, C, A, true, true, {A, B, C, A}},
      {"p1 at the first point: p2 goes in front", {A, B}, A, C, true, false, {C, A, B}},
      {"p2 at the first point: p1 goes in front", {A, B}, C, A, true, false, {C, A, B}},
      {"no end meets", {A, B}, C, D, false, false, {A, B}},
  };
  for (const Case& c : cases) {
    auto path = c.path.empty() ? alloc<GraphViewPath>() : pathOf(c.path);
    bool loop = false;
    EXPECT_EQ(path->tryToAddLineSegmentFromPointToPointMakingLoop(c.p1, c.p2, &loop), c.taken) << c.what;
    EXPECT_EQ(loop, c.loop) << c.what;
    EXPECT_EQ(path->isLoop(), c.loop) << c.what;
    EXPECT_EQ(pointsOf(path), c.after) << c.what;
  }
  auto loop = pathOf({A, B, C, A});
  bool closed = false;
  // A is at both ends of this path, so nothing but its being a loop can make it refuse the
  // segment.
  EXPECT_FALSE(loop->tryToAddLineSegmentFromPointToPointMakingLoop(A, X, &closed)) << "a loop takes nothing";
}

TEST(GraphViewPath, PathsMergeAtMatchingEnds) {
  struct Case {
    const char* what;
    std::vector<CGPoint> s, o;
    bool merged, loop;
    std::vector<CGPoint> after;
  } cases[] = {
      {"first meets first: S begins with O reversed", {B, C}, {B, A, X}, true, false, {X, A, B, C}},
      {"... and a loop when the lasts meet too", {B, C}, {B, X, C}, true, true, {C, X, B, C}},
      {"O's last meets S's first: O goes in front", {B, C}, {X, A, B}, true, false, {X, A, B, C}},
      {"... a loop when O's first meets S's last", {B, C}, {C, X, B}, true, true, {C, X, B, C}},
      {"O's first meets S's last: appended", {A, B}, {B, C, D}, true, false, {A, B, C, D}},
      {"the lasts meet: O appended reversed", {A, B}, {D, C, B}, true, false, {A, B, C, D}},
      {"no end meets", {A, B}, {C, D}, false, false, {A, B}},
  };
  for (const Case& c : cases) {
    auto s = pathOf(c.s);
    bool loop = false;
    EXPECT_EQ(s->tryToMergePathMakingLoop(pathOf(c.o), &loop), c.merged) << c.what;
    EXPECT_EQ(loop, c.loop) << c.what;
    // The shared point must appear once in the result, and the order shows whether the other path
    // was reversed.
    EXPECT_EQ(pointsOf(s), c.after) << c.what;
  }
  // An empty path has no end to match, yet it accepts the merge and takes over the other path's
  // points.
  auto empty = alloc<GraphViewPath>();
  bool loop = false;
  EXPECT_TRUE(empty->tryToMergePathMakingLoop(pathOf({A, B}), &loop));
  EXPECT_EQ(pointsOf(empty), (std::vector<CGPoint>{A, B}));
  EXPECT_FALSE(pathOf({A, B, A})->tryToMergePathMakingLoop(pathOf({A, C}), &loop)) << "a loop takes nothing";
}

TEST(GraphViewPath, Descriptions) {
  EXPECT_EQ(alloc<GraphViewPath>()->description(), "empty Path");
  EXPECT_EQ(pathOf({A})->description(), "1 point " + NSStringFromCGPoint(A));
  EXPECT_EQ(pathOf({A, B, C})->description(), "3 points " + NSStringFromCGPoint(A) + " -> " + NSStringFromCGPoint(C));
}

TEST(GraphViewPathAccumulator, BlocksOfPixelsGiveTheirBoundaryPieces) {
  // Two true pixels touching only at a corner (indexes 6 and 9) give no piece there.
  for (int index : {0, 15, 6, 9}) {
    // 0 and 15 are blocks of four equal pixels, which have no boundary inside them.
    auto boundary = alloc<GraphViewPathAccumulator>();
    boundary->addBoundaryOfPixelBlock(5, 5, index);
    EXPECT_TRUE(boundary->pathAndLoopArray().empty()) << index;
  }
  // One pixel alone: a closed diamond of four pieces through the midpoints of its sides.
  const std::vector<std::vector<int>> one = {{0, 0, 0}, {0, 1, 0}, {0, 0, 0}};
  auto boundary = alloc<GraphViewPathAccumulator>();
  for (const auto& [p, q] : boundarySegments(one)) boundary->addLineSegmentFromPointToPoint(p, q);
  EXPECT_TRUE(boundary->pathArray().empty());
  ASSERT_EQ(boundary->loopArray().size(), 1u);
  EXPECT_EQ(boundary->loopArray()[0]->count(), 5) << "four pieces, the first point again at the end";
  // The first row and column of pixels start no block of their own: a true pixel there is still
  // bounded by its neighbours' blocks, on its inner sides only.
  const std::vector<std::vector<int>> corner = {{1, 0}, {0, 0}};
  // The single block reads the true pixel as its upper-left one, index 8, and gives one piece.
  EXPECT_EQ(boundarySegments(corner).size(), 1u);
}

TEST(GraphViewPathAccumulator, TheIndexedJoinGivesTheLinearJoinsPathsAndLoops) {
  std::vector<std::vector<std::vector<int>>> fixtures = {
      randomGrid(40, 30, 1, 50),
      randomGrid(60, 40, 7, 30),
      randomGrid(25, 25, 11, 70),
      // A ring with a hole, and stripes that close only at the grid's edge.
      {{0, 0, 0, 0, 0, 0}, {0, 1, 1, 1, 1, 0}, {0, 1, 0, 0, 1, 0}, {0, 1, 1, 1, 1, 0}, {0, 0, 0, 0, 0, 0}},
      {{1, 0, 1, 0, 1}, {1, 0, 1, 0, 1}, {1, 0, 1, 0, 1}},
  };
  std::vector<std::vector<std::pair<CGPoint, CGPoint>>> segmentLists;
  for (const auto& grid : fixtures) segmentLists.push_back(boundarySegments(grid));
  // Not from pixels: five ends meeting at one point, reversed segments, a segment of one point.
  const CGPoint O{0, 0}, P{1, 0}, Q{0, 1}, R{-1, 0}, S{0, -1}, T{2, 2};
  // After five segments O lies inside Q-O-P and S-O-R and ends O-T. P-T then makes the first path
  // Q-O-P-T, whose new end meets O-T, so they merge into Q-O-P-T-O.
  segmentLists.push_back({{O, P}, {Q, O}, {O, R}, {S, O}, {O, T}, {P, T}, {T, Q}, {R, S}, {S, P}, {T, T}, {Q, R}});
  for (size_t f = 0; f < segmentLists.size(); ++f) {
    auto indexed = alloc<GraphViewPathAccumulator>();
    LinearAccumulator linear;
    for (const auto& [p, q] : segmentLists[f]) {
      indexed->addLineSegmentFromPointToPoint(p, q);
      linear.add(p, q);
    }
    const auto open = indexed->pathArray();
    // The sizes are asserted first because the loops below index both lists together.
    ASSERT_EQ(open.size(), linear.open.size()) << "fixture " << f;
    ASSERT_EQ(indexed->loopArray().size(), linear.loops.size()) << "fixture " << f;
    for (size_t i = 0; i < open.size(); ++i) EXPECT_EQ(pointsOf(open[i]), pointsOf(linear.open[i])) << f;
    for (size_t i = 0; i < linear.loops.size(); ++i)
      EXPECT_EQ(pointsOf(indexed->loopArray()[i]), pointsOf(linear.loops[i])) << f;
    // Two empty results would also agree, so each fixture must produce something.
    EXPECT_GT(open.size() + linear.loops.size(), 0u);
  }
}
