// Stroking the current path. cairo strokes a path as one polygon, and its scan converter slows down
// with the polygon's size: a curve of a few hundred steep segments, stroked whole, costs two to
// three times what it costs in runs of 16. An opaque, undashed stroke of a long path of lines is
// therefore made in such runs; each run begins with the last segment of the one before, so that
// every join is drawn whole. Painting that segment twice with an opaque colour changes nothing
// but the antialiased rim along it. Anything else (curves, closed subpaths, dashes, translucent
// colours, other blend modes) is stroked as one path.
#include <algorithm>
#include <vector>

#include "Platform/CoreGraphics/CGContextInternal.h"

namespace CGContextInternal {

namespace {
constexpr int kRunSegments = 16;
// Paths with fewer lines than this gain nothing from runs.
constexpr int kRunThreshold = 48;

bool opaqueAndPlain(const CGContextRef& c, cairo_t* cr) {
  const auto& s = c->state();
  return s.stroke[3] * s.alpha >= 1 && s.blendMode == kCGBlendModeNormal && cairo_get_dash_count(cr) == 0;
}

// The path's subpaths as point lists, when it is made of moves and lines only.
bool polylinesOf(const cairo_path_t* path, std::vector<std::vector<cairo_path_data_t>>& out, int& lines) {
  lines = 0;
  for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
    const cairo_path_data_t& header = path->data[i];
    if (header.header.type == CAIRO_PATH_MOVE_TO) {
      out.emplace_back();
    } else if (header.header.type == CAIRO_PATH_LINE_TO && !out.empty()) {
      ++lines;
    } else {
      return false;
    }
    out.back().push_back(path->data[i + 1]);
  }
  return true;
}
}  // namespace

void strokeCurrent(const CGContextRef& c, cairo_t* cr) {
  setSource(cr, c->state().stroke, c->state().alpha);
  if (opaqueAndPlain(c, cr)) {
    cairo_path_t* path = cairo_copy_path(cr);
    std::vector<std::vector<cairo_path_data_t>> polylines;
    int lines = 0;
    if (path->status == CAIRO_STATUS_SUCCESS && polylinesOf(path, polylines, lines) && lines >= kRunThreshold) {
      cairo_new_path(cr);
      int pending = 0;
      for (const auto& points : polylines) {
        // Runs of at most 16 segments, each from the previous run's last segment on.
        for (size_t start = 0; start + 1 < points.size(); start += kRunSegments - 1) {
          const size_t end = std::min(points.size() - 1, start + kRunSegments);
          cairo_move_to(cr, points[start].point.x, points[start].point.y);
          for (size_t k = start + 1; k <= end; ++k) cairo_line_to(cr, points[k].point.x, points[k].point.y);
          pending += static_cast<int>(end - start);
          if (pending >= kRunSegments) {
            cairo_stroke(cr);
            pending = 0;
          }
          if (end == points.size() - 1) break;
        }
      }
      cairo_path_destroy(path);
      cairo_stroke(cr);
      pathForget(c);
      return;
    }
    cairo_path_destroy(path);
  }
  cairo_stroke(cr);
  pathForget(c);
}

}  // namespace CGContextInternal
