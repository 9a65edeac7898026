/*
 * Turns view records into the text that scripts read, and picks out the records that show a given
 * text. The search depends on the records being in depth-first order, with each view after the
 * views around it, because it rebuilds the chain of ancestors from the depths alone.
 */
#include "Platform/Host/HostViewDump.h"

#include <cmath>
#include <cstdio>

namespace HostViewDump {

std::string formatNumber(double value) {
  // NaN fails both comparisons and so falls through to "nan".
  if (!std::isfinite(value)) return value > 0 ? "inf" : (value < 0 ? "-inf" : "nan");
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", value);
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  // The zeroes stop at the point, so 100 goes from "100.00" to "100." to "100", keeping its own
  // zeroes.
  if (s.back() == '.') s.pop_back();
  // Small negatives round to this: -0.001 prints as "-0.00".
  if (s == "-0") s = "0";
  return s;
}

std::string escapeText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

std::string format(const std::vector<HostViewRecord>& views) {
  std::string out;
  for (const auto& v : views) {
    out += std::to_string(v.depth) + "\t" + v.className + "\t" + formatNumber(v.frame.origin.x) + " " +
           formatNumber(v.frame.origin.y) + " " + formatNumber(v.frame.size.width) + " " +
           formatNumber(v.frame.size.height) + "\t" + v.kind + "\t" + escapeText(v.text) + "\t" + v.colour + "\t" +
           v.identifier + "\n";
  }
  return out;
}

std::vector<size_t> viewsShowingText(const std::vector<HostViewRecord>& views, const std::string& text) {
  std::vector<size_t> found;
  // The chain of enclosing views of the current one, by depth.
  std::vector<const HostViewRecord*> enclosing;
  for (size_t i = 0; i < views.size(); ++i) {
    const auto& v = views[i];
    if (v.depth < 0) continue;
    // Cuts the chain back to the ancestors of this view. For depths 0, 1, 2, 1 the last view keeps
    // one entry, dropping its sibling and that sibling's child.
    enclosing.resize(std::min(enclosing.size(), static_cast<size_t>(v.depth)));
    bool shows = v.kind != "-" && v.text == text;
    if (shows) {
      for (const auto* outer : enclosing) {
        if (outer && outer->kind != "-" && outer->text == text) shows = false;
      }
    }
    if (shows) found.push_back(i);
    while (enclosing.size() < static_cast<size_t>(v.depth)) enclosing.push_back(nullptr);
    // Lands at the index equal to its depth, as skipped depths were filled with nulls, which the
    // loop above tolerates.
    enclosing.push_back(&v);
  }
  return found;
}

CGPoint tapPoint(const HostViewRecord& view) {
  return CGPointMake(view.visibleFrame.origin.x + view.visibleFrame.size.width / 2,
                     view.visibleFrame.origin.y + view.visibleFrame.size.height / 2);
}

}  // namespace HostViewDump
