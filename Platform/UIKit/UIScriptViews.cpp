/*
 * Walks the application's windows in their order, lays each one out and descends through its
 * views, narrowing a clip rectangle on the way so that only views with some area left on the
 * screen are collected. Both public functions share this one walk; visibleViewObjects also builds
 * the records and drops them.
 */
#include "Platform/UIKit/UIScriptViews.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIParameterTextKey.h"
#include "Platform/UIKit/UIScreen.h"
#include "Platform/UIKit/UIWindow.h"

namespace UIScriptViews {
namespace {

// Rectangles that merely touch meet in zero width or height, and disjoint ones in the null
// rectangle; neither counts as visible.
bool hasArea(CGRect r) { return !CGRectIsNull(r) && r.size.width > 0 && r.size.height > 0; }

// Adds the view and its subtree; clip is the screen area its ancestors let through.
void addView(const Ref<UIView>& view, const Ref<UIWindow>& window, int depth, CGRect clip,
             std::vector<HostViewRecord>& out, std::vector<Ref<UIView>>* objects) {
  // Returning before the recursion drops the whole subtree, whatever the children's own settings.
  if (view->isHidden() || view->alpha() <= 0) return;
  CGRect inWindow = view == window ? window->bounds() : view->convertRectToView(view->bounds(), nullptr);
  // Window coordinates become screen coordinates by adding the window's origin: a view at (5, 10)
  // in a window at (100, 0) lands at (105, 10).
  CGRect frame = CGRectOffset(inWindow, window->frame().origin.x, window->frame().origin.y);
  CGRect visible = CGRectIntersection(frame, clip);
  if (hasArea(visible)) {
    // Pushed once per view, while the loop below adds one record per script text, so the two lists
    // can differ in length.
    if (objects) objects->push_back(view);
    std::string identifier = view->accessibilityIdentifier();
    std::optional<std::string> parameter;
    if (auto key = dynamic_cast<const UIParameterTextKey*>(view.get())) parameter = key->currentParameterText();
    for (const auto& shown : view->scriptTexts()) {
      HostViewRecord r;
      r.depth = depth;
      r.className = view->className();
      r.frame = frame;
      r.visibleFrame = visible;
      r.kind = shown.kind.empty() ? "-" : shown.kind;
      r.text = r.kind == "-" ? "" : shown.text;
      r.colour = colourText(shown.color);
      r.identifier = identifier.empty() ? "-" : identifier;
      r.parameterText = parameter;
      out.push_back(std::move(r));
    }
  }
  // A view that does not clip hands on its ancestors' clip, so children lying outside its frame
  // are still found, even when it has no visible area itself.
  CGRect inner = view->clipsToBounds() ? visible : clip;
  if (!hasArea(inner)) return;
  for (const auto& child : std::vector<Ref<UIView>>(view->subviews()))
    addView(child, window, depth + 1, inner, out, objects);
}

}  // namespace

std::string colourText(const Ref<UIColor>& color) {
  CGFloat r = 0, g = 0, b = 0, a = 0;
  if (!color || !color->getRedGreenBlueAlpha(&r, &g, &b, &a)) return "-";
  auto byte = [](CGFloat v) {
    // Components outside 0 to 1 are clamped first, so each fits two hex digits: 0.5 gives 127.5,
    // rounded to 128, printed as 80.
    long n = std::lround(std::clamp<CGFloat>(v, 0, 1) * 255);
    return static_cast<unsigned>(n);
  };
  char text[16];
  std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byte(r), byte(g), byte(b), byte(a));
  return text;
}

namespace {
void walkVisibleWindows(std::vector<HostViewRecord>& out, std::vector<Ref<UIView>>* objects) {
  CGRect screen = UIScreen::mainScreen()->bounds();
  for (const auto& window : UIApplication::sharedApplication()->windows()) {
    if (window->isHidden()) continue;
    // Layout must come before the walk, or the frames read there could be out of date.
    window->layoutPass();
    addView(window, window, 0, CGRectIntersection(screen, window->frame()), out, objects);
  }
}
}  // namespace

std::vector<HostViewRecord> visibleViews() {
  std::vector<HostViewRecord> out;
  walkVisibleWindows(out, nullptr);
  return out;
}

std::vector<Ref<UIView>> visibleViewObjects() {
  std::vector<HostViewRecord> records;
  std::vector<Ref<UIView>> objects;
  walkVisibleWindows(records, &objects);
  return objects;
}

}  // namespace UIScriptViews
