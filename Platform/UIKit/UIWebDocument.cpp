/*
 * Turns one HTML string into a page that can be measured, painted and asked about its links. Impl
 * is the container litehtml calls back for fonts, text widths, images, style sheets and painting,
 * and it holds the state those calls share: the font table, the image cache, the clip stack and
 * the base address. The constructor parses the page; layoutAtWidthViewportHeight must then run
 * before height, drawing or links give anything. drawInContext hands litehtml a target that comes
 * back to the painting calls. Images and style sheets pass through pathOfReadableFile, which turns
 * away whatever is not a file of the given bundle.
 */
#include "Platform/UIKit/UIWebDocument.h"

#include <litehtml/litehtml.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/TextMeasurer.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UIImage.h"
#include "Platform/UIKit/UIScreen.h"
#include "Platform/UIKit/UIWebDefaultStyleSheet.h"

namespace {

// Built on the first call and then used by every document, so the default styles are parsed once.
// It is held by pointer and not deleted, so no destructor runs for it at exit.
litehtml::context& sharedContext() {
  static litehtml::context* context = [] {
    auto* c = new litehtml::context;
    c->load_master_stylesheet(UIWebDefaultStyleSheet::text());
    return c;
  }();
  return *context;
}

std::string lowercased(std::string text) {
  // tolower is undefined for negative values, which a plain char can hold for bytes of UTF-8 text,
  // hence the cast on the way in.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Strips quotes as well as blanks, because a CSS family name may be written in quotes. Text made
// of nothing else gives "".
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n\"'");
  if (first == std::string::npos) return "";
  const auto last = text.find_last_not_of(" \t\r\n\"'");
  return text.substr(first, last - first + 1);
}

// The design's family for a CSS family name; empty when it names none here.
std::string familyForCSSName(const std::string& name) {
  const std::string lower = lowercased(trimmed(name));
  if (lower == "sans-serif" || lower == "arial" || lower == "helvetica") return "Helvetica";
  if (lower == "serif" || lower == "times" || lower == "times new roman" || lower == "cursive" || lower == "fantasy")
    return "Times";
  if (lower == "monospace" || lower == "courier" || lower == "courier new") return "Courier";
  if (lower == "system-ui" || lower == "-apple-system" || lower == "system") return "System";
  // A name outside the lists above is tried as a real family. The size 12 serves this check alone;
  // create_font makes the font again at the size it needs.
  if (UIFont::fontWithFamilyNameBoldItalicSize(lower, false, false, 12)) return lower;
  return "";
}

Ref<UIColor> colorOf(const litehtml::web_color& c) {
  return UIColor::colorWithRedGreenBlueAlpha(c.red / 255.0, c.green / 255.0, c.blue / 255.0, c.alpha / 255.0);
}

void setFill(const CGContextRef& context, const litehtml::web_color& c) {
  CGContextSetRGBFillColor(context, c.red / 255.0, c.green / 255.0, c.blue / 255.0, c.alpha / 255.0);
}

CGRect rectOf(const litehtml::position& p) { return CGRectMake(p.x, p.y, p.width, p.height); }

// Takes the largest value that still fits, again and again; the subtractive pairs in the table
// make 4 and 9 come out right. 1994 gives m (994 left), cm (94), xc (4), iv: "mcmxciv". Numbers
// outside 1 to 3999 come back as plain digits.
std::string romanNumeral(int n) {
  static const std::pair<int, const char*> table[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"},
                                                      {90, "xc"},  {50, "l"},   {40, "xl"}, {10, "x"},   {9, "ix"},
                                                      {5, "v"},    {4, "iv"},   {1, "i"}};
  if (n <= 0 || n >= 4000) return std::to_string(n);
  std::string out;
  for (const auto& [value, text] : table) {
    while (n >= value) {
      out += text;
      n -= value;
    }
  }
  return out;
}

// Counts a to z, then aa, ab and so on. There is no zero digit, so n is lowered by one before each
// division: 28 becomes 27, which gives 'b' and leaves 1; that becomes 0 and gives 'a', so the
// result is "ab". Zero and negative numbers come back as digits.
std::string alphabeticNumeral(int n) {
  if (n <= 0) return std::to_string(n);
  std::string out;
  while (n > 0) {
    --n;
    out.insert(out.begin(), static_cast<char>('a' + n % 26));
    n /= 26;
  }
  return out;
}

// litehtml passes its drawing target around as an integer, so the address of one of these travels
// in its place. It lives on the stack of drawInContext and must not be kept after that call.
struct DrawTarget {
  CGContextRef context;
};

}  // namespace

std::string UIWebDocument::pathOfReadableFile(const Ref<NSURL>& url, const Ref<NSBundle>& bundle) {
  // A nil address, a nil bundle or an address that is not a file's gives "", so callers may pass
  // the result of a failed resolve straight in.
  if (!url || !bundle || !url->isFileURL()) return "";
  const std::string path = url->path();
  return bundle->containsFileAtPath(path) ? path : "";
}

struct UIWebDocument::Impl : public litehtml::document_container {
  struct Font {
    Ref<UIFont> font;
    unsigned int decoration = 0;
    FontMetrics metrics;
  };

  Ref<NSURL> base;
  Ref<NSBundle> bundle;
  // A font's handle is its index here plus one, which leaves 0 to mean no font. Entries are not
  // removed, so a handle litehtml holds stays good.
  std::vector<Font> fonts;
  std::map<std::string, Ref<UIImage>> images;  // by resolved address; nil for one that cannot be shown
  // A stack in page coordinates: set_clip pushes, del_clip pops, and clipped applies all of them
  // together.
  std::vector<CGRect> clips;
  std::string title;
  // Set by on_anchor_click and read by linkAtPoint, which clears it first.
  std::string clicked;
  litehtml::document::ptr document;
  // -1 means not laid out yet. A laid-out width is at least 1, so the first layout cannot be
  // mistaken for a repeat.
  CGFloat width = -1;
  CGFloat viewportHeight = 1;

  // The second argument is the address of the sheet or element that made the reference. It is
  // itself resolved against the page's base, and where that fails the page's base is used instead.
  Ref<NSURL> resolve(const std::string& reference, const std::string& againstBase) const {
    Ref<NSURL> from = base;
    if (!againstBase.empty()) {
      if (auto other = NSURL::URLWithStringRelativeToURL(againstBase, base)) from = other;
    }
    return NSURL::URLWithStringRelativeToURL(reference, from);
  }

  Ref<UIImage> imageFor(const std::string& src, const std::string& againstBase) {
    auto url = resolve(src, againstBase);
    if (!url) return nullptr;
    const std::string key = url->absoluteString();
    auto it = images.find(key);
    if (it != images.end()) return it->second;
    const std::string path = pathOfReadableFile(url, bundle);
    Ref<UIImage> image = path.empty() ? nullptr : UIImage::imageWithContentsOfFile(path);
    // A failure is stored too, as nil, so a missing picture is looked up on disk once and not at
    // each layout and draw.
    images[key] = image;
    return image;
  }

  // The pointer goes into the vector, so it must not be held across create_font, whose push_back
  // may move the entries.
  const Font* fontFor(litehtml::uint_ptr handle) const {
    return handle >= 1 && handle <= fonts.size() ? &fonts[handle - 1] : nullptr;
  }

  // Draws inside every clip set by the page.
  template <class F>
  void clipped(litehtml::uint_ptr hdc, F&& draw) {
    auto* target = reinterpret_cast<DrawTarget*>(hdc);
    if (!target || !target->context) return;
    CGContextSaveGState(target->context);
    // Each clip narrows the one before, so the drawing lands in the part they all share. The save
    // and restore around it keep these clips from reaching the next drawing call.
    for (const auto& clip : clips) CGContextClipToRect(target->context, clip);
    draw(target->context);
    CGContextRestoreGState(target->context);
  }

  // --- document_container ---

  litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight, litehtml::font_style italic,
                                 unsigned int decoration, litehtml::font_metrics* fm) override {
    // Fonts here come bold or not, so the numeric weight is split at 600: 500 is regular, 700 is
    // bold.
    const bool bold = weight >= 600;
    const bool slanted = italic == litehtml::fontStyleItalic;
    const CGFloat points = std::max(1, size);
    Ref<UIFont> font;
    std::string names = faceName ? faceName : "";
    size_t start = 0;
    // Walks the comma-separated list until a name gives a font. For "Foo, Arial", where Foo is
    // unknown, the second round looks up " Arial" and gets Helvetica. After the last name start is
    // one past the size, which ends the loop; "<=" lets an empty list run once without harm.
    while (!font && start <= names.size()) {
      auto comma = names.find(',', start);
      if (comma == std::string::npos) comma = names.size();
      const std::string family = familyForCSSName(names.substr(start, comma - start));
      if (!family.empty()) font = UIFont::fontWithFamilyNameBoldItalicSize(family, bold, slanted, points);
      start = comma + 1;
    }
    // Times has to be available in every style, because the font is dereferenced for its metrics
    // just below.
    if (!font) font = UIFont::fontWithFamilyNameBoldItalicSize("Times", bold, slanted, points);
    Font record;
    record.font = font;
    record.decoration = decoration;
    record.metrics = TextMeasurer::current().metricsOfFont(*font);
    if (fm) {
      // litehtml works in whole pixels, so ascent and height are rounded up and descent takes the
      // rest, which keeps the two adding up to the height. An ascender of 11.2 and a line height
      // of 13.8 give ascent 12, height 14, descent 2. The "+ 1" keeps descent at 1 or more.
      fm->ascent = static_cast<int>(std::ceil(record.metrics.ascender));
      fm->height = std::max(fm->ascent + 1, static_cast<int>(std::ceil(record.metrics.lineHeight)));
      fm->descent = fm->height - fm->ascent;
      fm->x_height = static_cast<int>(std::lround(record.metrics.xHeight));
      // litehtml skips painting blanks unless told otherwise; with a decoration they must be
      // painted, or an underline would break between words.
      fm->draw_spaces = decoration != 0;
    }
    fonts.push_back(record);
    // Read after the push, the size is the new entry's index plus one, as fontFor expects.
    return fonts.size();
  }

  void delete_font(litehtml::uint_ptr) override {}  // kept until the document goes

  int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr handle) override {
    const Font* f = fontFor(handle);
    // Past this check the text has at least one character, which t.back() below depends on.
    if (!f || !text || !*text) return 0;
    auto width = [f](const std::string& t) {
      return TextMeasurer::current()
          .sizeOfText(TextBlock::plain(t, f->font, NSLineBreakByClipping), kTextNoLimit)
          .width;
    };
    // Measurers let trailing spaces hang past a line's end; between words they take room, so a
    // text ending in spaces is measured with a mark after it.
    const std::string_view t(text);
    const bool endsInSpace = t.back() == ' ' || t.back() == '\t';
    // At 8 points a character, "a " is measured as "a x", 24, less 8 for the mark, which leaves
    // 16.
    const CGFloat w = endsInSpace ? width(std::string(t) + "x") - width("x") : width(std::string(t));
    // Rounds up so that the text is not wider than the room litehtml gives it. The tiny
    // subtraction stops floating-point noise from turning an exact 24 into 25.
    return static_cast<int>(std::ceil(w - 1e-9));
  }

  // Uses the corner of pos and not its size; the length of a decoration line comes from
  // text_width, so it matches the width used for layout.
  void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr handle,
                 litehtml::web_color color, const litehtml::position& pos) override {
    const Font* f = fontFor(handle);
    if (!f || !text) return;
    clipped(hdc, [&](const CGContextRef& context) {
      TextBlock block = TextBlock::plain(text, f->font, NSLineBreakByClipping);
      block.runs.front().color = colorOf(color);
      TextMeasurer::current().drawText(context, block, CGRectMake(pos.x, pos.y, 0, 0));
      if (!f->decoration) return;
      const CGFloat width = text_width(text, handle);
      // The ascender is rounded up just as create_font did for litehtml, so the lines sit on the
      // baseline the layout assumed.
      const CGFloat baseline = pos.y + std::ceil(f->metrics.ascender);
      setFill(context, color);
      // The decoration is a set of bits, so one text may get several of these lines. The line
      // through it runs half an x-height above the baseline.
      if (f->decoration & litehtml::font_decoration_underline)
        CGContextFillRect(context, CGRectMake(pos.x, baseline + 1, width, 1));
      if (f->decoration & litehtml::font_decoration_linethrough)
        CGContextFillRect(context, CGRectMake(pos.x, baseline - f->metrics.xHeight / 2, width, 1));
      if (f->decoration & litehtml::font_decoration_overline)
        CGContextFillRect(context, CGRectMake(pos.x, pos.y, width, 1));
    });
  }

  // A CSS point is 1/72 inch and a CSS pixel 1/96, hence 4/3: 12pt gives 16.
  int pt_to_px(int pt) const override { return static_cast<int>(std::lround(pt * 4.0 / 3.0)); }
  int get_default_font_size() const override { return 16; }
  const litehtml::tchar_t* get_default_font_name() const override { return "Times"; }

  void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override {
    // An image marker stands in for the bullet or number entirely; if the image cannot be had,
    // nothing is drawn.
    if (!marker.image.empty()) {
      if (auto image = imageFor(marker.image, marker.baseurl ? marker.baseurl : "")) {
        clipped(hdc, [&](const CGContextRef& context) { image->drawInRectInContext(rectOf(marker.pos), context); });
      }
      return;
    }
    const CGRect box = rectOf(marker.pos);
    std::string label;
    switch (marker.marker_type) {
      case litehtml::list_style_type_none: return;
      case litehtml::list_style_type_circle:
      case litehtml::list_style_type_disc:
      case litehtml::list_style_type_square:
        clipped(hdc, [&](const CGContextRef& context) {
          setFill(context, marker.color);
          CGContextSetRGBStrokeColor(context, marker.color.red / 255.0, marker.color.green / 255.0,
                                     marker.color.blue / 255.0, marker.color.alpha / 255.0);
          if (marker.marker_type == litehtml::list_style_type_square) {
            CGContextFillRect(context, box);
          } else if (marker.marker_type == litehtml::list_style_type_disc) {
            CGContextFillEllipseInRect(context, box);
          } else {
            // A stroke is centred on its path, so the half-point inset keeps a one-point line
            // inside the box.
            CGContextStrokeEllipseInRect(context, CGRectInset(box, 0.5, 0.5));
          }
        });
        return;
      case litehtml::list_style_type_lower_alpha:
      case litehtml::list_style_type_lower_latin: label = alphabeticNumeral(marker.index) + "."; break;
      case litehtml::list_style_type_upper_alpha:
      case litehtml::list_style_type_upper_latin:
        label = NSString::stringWithString(alphabeticNumeral(marker.index))->uppercaseString()->string() + ".";
        break;
      case litehtml::list_style_type_lower_roman: label = romanNumeral(marker.index) + "."; break;
      case litehtml::list_style_type_upper_roman:
        label = NSString::stringWithString(romanNumeral(marker.index))->uppercaseString()->string() + ".";
        break;
      // Decimal lists come here, and so does any style without a case of its own.
      default: label = std::to_string(marker.index) + "."; break;
    }
    const Font* f = fontFor(marker.font);
    if (!f) return;
    // The number ends where the marker's box ends, a little before the item's text.
    const CGFloat width = text_width(label.c_str(), marker.font);
    litehtml::position at = marker.pos;
    // With the box ending at 40 and a label 18 wide, the text starts at 22.
    at.x = static_cast<int>(std::lround(CGRectGetMaxX(box) - width));
    // Lines the label's bottom up with the box's: a box at y 100 and 20 high, with a line height
    // of 18.4 rounded up to 19, puts the text at 101.
    at.y = marker.pos.y + marker.pos.height - static_cast<int>(std::ceil(f->metrics.lineHeight));
    draw_text(hdc, label.c_str(), marker.font, marker.color, at);
  }

  // Fills the cache ahead of layout and drawing. The load is finished on return, so the flag about
  // redrawing later is not needed.
  void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool) override {
    if (src) imageFor(src, baseurl ? baseurl : "");
  }

  void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, litehtml::size& sz) override {
    auto image = src ? imageFor(src, baseurl ? baseurl : "") : nullptr;
    // A picture that cannot be shown takes no room.
    const CGSize size = image ? image->size() : CGSizeZero;
    sz.width = static_cast<int>(std::lround(size.width));
    sz.height = static_cast<int>(std::lround(size.height));
  }

  void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override {
    clipped(hdc, [&](const CGContextRef& context) {
      const CGRect clip = rectOf(bg.clip_box);
      if (bg.image.empty()) {
        // This leaves just the lambda, so clipped still restores the graphics state.
        if (bg.color.alpha == 0) return;
        setFill(context, bg.color);
        CGContextFillRect(context, clip);
        return;
      }
      auto image = imageFor(bg.image, bg.baseurl);
      if (!image) return;
      // Needs no save of its own, as the restore in clipped undoes it.
      CGContextClipToRect(context, clip);
      const CGRect first = CGRectMake(bg.position_x, bg.position_y, bg.image_size.width, bg.image_size.height);
      // An image without width or height is drawn at most once: as a step it would mean dividing
      // by zero in startOf and a loop that does not advance.
      if (bg.repeat == litehtml::background_repeat_no_repeat || first.size.width <= 0 || first.size.height <= 0) {
        image->drawInRectInContext(first, context);
        return;
      }
      // Tiles from the first image's place, across the clip in the directions that repeat (at most
      // a few thousand tiles, whatever the sizes).
      const bool acrossX = bg.repeat != litehtml::background_repeat_repeat_y;
      const bool acrossY = bg.repeat != litehtml::background_repeat_repeat_x;
      auto startOf = [](CGFloat origin, CGFloat step, CGFloat from) {
        // Shifts the origin by whole tiles to the last place at or before the clip's edge. Origin
        // 50, step 20 and edge 5 give ceil(45 / 20) = 3 tiles back, so the row starts at -10 and
        // its next tile at 10. An origin before the edge moves forward in the same way.
        return origin - std::ceil((origin - from) / step) * step;
      };
      const CGFloat x0 = acrossX ? startOf(first.origin.x, first.size.width, CGRectGetMinX(clip)) : first.origin.x;
      const CGFloat y0 = acrossY ? startOf(first.origin.y, first.size.height, CGRectGetMinY(clip)) : first.origin.y;
      int drawn = 0;
      // The count runs on across rows, and both loops test it, so it bounds the whole background
      // and not one row.
      for (CGFloat y = y0; y < CGRectGetMaxY(clip) && drawn < 4096; y += first.size.height) {
        for (CGFloat x = x0; x < CGRectGetMaxX(clip) && drawn < 4096; x += first.size.width) {
          image->drawInRectInContext(CGRectMake(x, y, first.size.width, first.size.height), context);
          ++drawn;
          if (!acrossX) break;
        }
        if (!acrossY) break;
      }
    });
  }

  // Each visible side is a solid filled strip inside the box, whatever its line style. Left and
  // right are painted after top and bottom, so their colours win in the corners.
  void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders, const litehtml::position& pos,
                    bool) override {
    auto visible = [](const litehtml::border& b) {
      return b.width > 0 && b.style != litehtml::border_style_none && b.style != litehtml::border_style_hidden &&
             b.color.alpha > 0;
    };
    clipped(hdc, [&](const CGContextRef& context) {
      const CGRect box = rectOf(pos);
      if (visible(borders.top)) {
        setFill(context, borders.top.color);
        CGContextFillRect(context, CGRectMake(box.origin.x, box.origin.y, box.size.width, borders.top.width));
      }
      if (visible(borders.bottom)) {
        setFill(context, borders.bottom.color);
        CGContextFillRect(context, CGRectMake(box.origin.x, CGRectGetMaxY(box) - borders.bottom.width, box.size.width,
                                              borders.bottom.width));
      }
      if (visible(borders.left)) {
        setFill(context, borders.left.color);
        CGContextFillRect(context, CGRectMake(box.origin.x, box.origin.y, borders.left.width, box.size.height));
      }
      if (visible(borders.right)) {
        setFill(context, borders.right.color);
        CGContextFillRect(context, CGRectMake(CGRectGetMaxX(box) - borders.right.width, box.origin.y,
                                              borders.right.width, box.size.height));
      }
    });
  }

  void set_caption(const litehtml::tchar_t* caption) override { title = caption ? caption : ""; }

  void set_base_url(const litehtml::tchar_t* baseURL) override {
    // An empty address keeps the base given to the constructor. Otherwise the new base holds for
    // later references, for linkAtPoint and for what baseURL answers.
    if (!baseURL || !*baseURL) return;
    if (auto url = NSURL::URLWithStringRelativeToURL(baseURL, base)) base = url;
  }

  void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}

  void on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr&) override {
    clicked = url ? url : "";
  }

  void set_cursor(const litehtml::tchar_t*) override {}

  // Capitalizing touches the first byte only when it is ASCII; changing one byte of a longer UTF-8
  // letter would corrupt it.
  void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override {
    if (tt == litehtml::text_transform_uppercase) {
      text = NSString::stringWithString(text)->uppercaseString()->string();
    } else if (tt == litehtml::text_transform_lowercase) {
      text = NSString::stringWithString(text)->lowercaseString()->string();
    } else if (tt == litehtml::text_transform_capitalize && !text.empty() &&
               static_cast<unsigned char>(text[0]) < 128) {
      text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    }
  }

  void import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring& baseurl) override {
    // Cleared first, so a sheet that cannot be read counts as an empty one.
    text.clear();
    auto resolved = resolve(url, baseurl);
    const std::string path = pathOfReadableFile(resolved, bundle);
    if (path.empty()) return;
    if (auto contents = NSString::stringWithContentsOfFile(path)) {
      text = contents->string();
      // References inside the sheet are relative to the sheet, not the page, so its own address
      // becomes their base. resolved is not nil here, since a nil address would have given an
      // empty path.
      baseurl = resolved->absoluteString();
    }
  }

  // Pushes a rectangle even when neither axis is limited, because each del_clip pops one. An axis
  // that is not valid is opened from -1e7 to 1e7, far beyond the page.
  void set_clip(const litehtml::position& pos, const litehtml::border_radiuses&, bool validX, bool validY) override {
    CGRect clip = rectOf(pos);
    constexpr CGFloat kUnbounded = 1e7;
    if (!validX) {
      clip.origin.x = -kUnbounded;
      clip.size.width = 2 * kUnbounded;
    }
    if (!validY) {
      clip.origin.y = -kUnbounded;
      clip.size.height = 2 * kUnbounded;
    }
    clips.push_back(clip);
  }

  void del_clip() override {
    if (!clips.empty()) clips.pop_back();
  }

  void get_client_rect(litehtml::position& client) const override {
    // Both sides are kept at 1 or more, so a query made while the page is still being parsed, when
    // width is -1, gets a 1 by 1 area.
    client = litehtml::position(0, 0, static_cast<int>(std::lround(std::max<CGFloat>(width, 1))),
                                static_cast<int>(std::lround(std::max<CGFloat>(viewportHeight, 1))));
  }

  std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t*, const litehtml::string_map&,
                                                    const std::shared_ptr<litehtml::document>&) override {
    // A null answer leaves litehtml to make its own element for the tag.
    return nullptr;
  }

  // Width and height are the web page's viewport while the device sizes are the whole screen's, so
  // a style sheet can tell them apart. The resolution of 96 agrees with pt_to_px.
  void get_media_features(litehtml::media_features& media) const override {
    litehtml::position client;
    get_client_rect(client);
    const CGRect screen = UIScreen::mainScreen()->bounds();
    media.type = litehtml::media_type_screen;
    media.width = client.width;
    media.height = client.height;
    media.device_width = static_cast<int>(std::lround(screen.size.width));
    media.device_height = static_cast<int>(std::lround(screen.size.height));
    media.color = 8;
    media.color_index = 0;
    media.monochrome = 0;
    media.resolution = 96;
  }

  void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override {
    language = "en";
    culture.clear();
  }
};

UIWebDocument::UIWebDocument(const std::string& html, const Ref<NSURL>& baseURL, const Ref<NSBundle>& bundle)
    : impl_(std::make_unique<Impl>()) {
  // The base and the bundle must be in place before the document is created, because parsing
  // already calls back for style sheets and images. No layout happens here.
  impl_->base = baseURL;
  impl_->bundle = bundle;
  impl_->document = litehtml::document::createFromUTF8(html.c_str(), impl_.get(), &sharedContext());
}

UIWebDocument::~UIWebDocument() {
  // The document calls its container while it goes.
  impl_->document.reset();
}

CGFloat UIWebDocument::layoutAtWidthViewportHeight(CGFloat width, CGFloat viewportHeight) {
  // litehtml lays out in whole pixels, so 320.4 becomes 320. Infinite or NaN sizes become 1.
  width = std::max<CGFloat>(1, std::isfinite(width) ? std::round(width) : 1);
  viewportHeight = std::max<CGFloat>(1, std::isfinite(viewportHeight) ? viewportHeight : 1);
  // Both sizes must match for the layout to be reused, since media queries can depend on the
  // height as well.
  if (width == impl_->width && viewportHeight == impl_->viewportHeight) return height();
  // Stored before the calls below, because litehtml asks get_media_features and get_client_rect
  // for them. Media rules are then chosen again before render, so the layout uses the styles for
  // the new size.
  impl_->width = width;
  impl_->viewportHeight = viewportHeight;
  if (impl_->document) {
    impl_->document->media_changed();
    impl_->document->render(static_cast<int>(width));
  }
  return height();
}

CGFloat UIWebDocument::layoutWidth() const { return std::max<CGFloat>(impl_->width, 0); }

CGFloat UIWebDocument::height() const { return impl_->document && impl_->width > 0 ? impl_->document->height() : 0; }

void UIWebDocument::drawInContext(const CGContextRef& context, CGRect clip) {
  if (!impl_->document || impl_->width <= 0 || !context) return;
  DrawTarget target{context};
  // Flooring the origin can lose almost a point, and the extra 1 makes up for it: an origin of
  // 10.7 and a width of 20.2 end at 30.9, and the area runs from 10 to 32.
  const litehtml::position area(
      static_cast<int>(std::floor(clip.origin.x)), static_cast<int>(std::floor(clip.origin.y)),
      static_cast<int>(std::ceil(clip.size.width)) + 1, static_cast<int>(std::ceil(clip.size.height)) + 1);
  // Starts from an empty stack, so a clip left over from elsewhere cannot cut this drawing.
  impl_->clips.clear();
  impl_->document->draw(reinterpret_cast<litehtml::uint_ptr>(&target), 0, 0, &area);
  impl_->clips.clear();
}

// Finds the link by acting out a click: press and release at the same spot make litehtml call
// on_anchor_click, which records the address. The closing mouse-leave takes back the hover state,
// and the boxes litehtml wants repainted are dropped. No navigation starts here.
Ref<NSURL> UIWebDocument::linkAtPoint(CGPoint point) {
  if (!impl_->document || impl_->width <= 0) return nullptr;
  const int x = static_cast<int>(std::floor(point.x));
  const int y = static_cast<int>(std::floor(point.y));
  litehtml::position::vector boxes;
  impl_->clicked.clear();
  impl_->document->on_lbutton_down(x, y, x, y, boxes);
  impl_->document->on_lbutton_up(x, y, x, y, boxes);
  impl_->document->on_mouse_leave(boxes);
  if (impl_->clicked.empty()) return nullptr;
  return NSURL::URLWithStringRelativeToURL(impl_->clicked, impl_->base);
}

std::vector<UIWebDocument::Link> UIWebDocument::links() const {
  std::vector<Link> found;
  if (!impl_->document || impl_->width <= 0) return found;
  for (const auto& element : impl_->document->root()->select_all("a[href]")) {
    // An inline element's boxes lie in its parent's coordinates; a block's placement is on the page.
    litehtml::position::vector boxes;
    element->get_inline_boxes(boxes);
    CGRect frame = rectOf(element->get_placement());
    if (!boxes.empty()) {
      frame = rectOf(boxes.front());
      if (auto parent = element->parent()) {
        const auto origin = parent->get_placement();
        // A box at (5, 0) in a parent at (12, 40) lands at (17, 40).
        frame = CGRectOffset(frame, origin.x, origin.y);
      }
    }
    found.push_back({element->get_attr("href", ""), frame});
  }
  return found;
}

std::string UIWebDocument::title() const { return impl_->title; }

std::string UIWebDocument::text() const {
  std::string text;
  if (impl_->document && impl_->document->root()) impl_->document->root()->get_text(text);
  return text;
}

Ref<NSURL> UIWebDocument::baseURL() const { return impl_->base; }
