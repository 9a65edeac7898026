#pragma once
// One HTML page laid out by litehtml and drawn through our own container: text measured and drawn
// by the current TextMeasurer (so a fixed-width measurer makes layouts exact in tests), images and
// style sheets read only from files inside the bundle the document is given, nothing fetched from
// anywhere else, and no script run. One CSS pixel is one point.

#include <memory>
#include <string>
#include <vector>

#include "Platform/CoreGraphics/CGContext.h"
#include "Platform/Foundation/NSBundle.h"
#include "Platform/Foundation/NSURL.h"

class UIWebDocument {
 public:
  // The page's text (UTF-8) and the address its relative links, images and styles resolve against.
  UIWebDocument(const std::string& html, const Ref<NSURL>& baseURL, const Ref<NSBundle>& bundle);
  ~UIWebDocument();
  UIWebDocument(const UIWebDocument&) = delete;
  UIWebDocument& operator=(const UIWebDocument&) = delete;

  // Lays the page out at the width (at least 1 point) for a viewport of that height; answers the
  // page's height. Laying out again at the same width does nothing.
  CGFloat layoutAtWidthViewportHeight(CGFloat width, CGFloat viewportHeight);
  CGFloat layoutWidth() const;
  CGFloat height() const;
  void drawInContext(const CGContextRef& context, CGRect clip);

  // The address of the link under a point of the laid-out page, resolved against the page's base;
  // nil where there is none.
  Ref<NSURL> linkAtPoint(CGPoint point);
  struct Link {
    std::string href;  // as written
    CGRect frame;      // the link's first box on the page
  };
  std::vector<Link> links() const;
  // The page's title ("" without one) and the text of its elements.
  std::string title() const;
  std::string text() const;
  Ref<NSURL> baseURL() const;

  // The path of a file that a page may read (a style sheet, an image): a file address whose file
  // lies inside the bundle; empty otherwise.
  static std::string pathOfReadableFile(const Ref<NSURL>& url, const Ref<NSBundle>& bundle);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};
