/*
 * Resolves a font name through one fixed table and copies the face's family and traits, with the
 * size, into a new font. The system fonts, fontWithSize and the family lookup all end in
 * fontWithNameSize, so its checks on name and size cover them too. Metrics are not stored in the
 * font: each call asks the current text measurer.
 */
#include "Platform/UIKit/UIFont.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

#include "Platform/UIKit/TextMeasurer.h"

namespace {

// What a font name resolves to. The name is the table's key and not part of the face, so several
// names can share equal faces.
struct Face {
  std::string family;           // the design's family name
  std::string installedFamily;  // fontconfig family list, fallback last
  bool bold = false, italic = false;
};

const char* kSans = "Liberation Sans,DejaVu Sans";
const char* kSerif = "Liberation Serif,DejaVu Serif";
const char* kMono = "Liberation Mono,DejaVu Sans Mono";

// Every font name this system can ask for, with the face it stands for.
const std::map<std::string, Face>& faces() {
  // Built on first use and not changed afterwards, so iterators into it stay valid.
  static const std::map<std::string, Face> table = [] {
    std::map<std::string, Face> t;
    // The four names go in the order regular, bold, italic, bold italic. They have the same type,
    // so a swapped pair would compile and give both names the wrong traits.
    auto add = [&t](const std::string& family, const char* installed, const std::string& regular,
                    const std::string& bold, const std::string& italic, const std::string& boldItalic) {
      t[regular] = {family, installed, false, false};
      t[bold] = {family, installed, true, false};
      t[italic] = {family, installed, false, true};
      t[boldItalic] = {family, installed, true, true};
    };
    add("System", kSans, "System", "System-Bold", "System-Italic", "System-BoldItalic");
    add("Helvetica", kSans, "Helvetica", "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique");
    add("Helvetica Neue", kSans, "HelveticaNeue", "HelveticaNeue-Bold", "HelveticaNeue-Italic",
        "HelveticaNeue-BoldItalic");
    // The plain family name is accepted as a font name too, for the regular face. Families whose
    // regular name already equals the family name, such as Courier, need no such line.
    t["Helvetica Neue"] = {"Helvetica Neue", kSans, false, false};
    // A face knows only bold or not bold, so Light is drawn as regular and Medium, below, as bold.
    t["HelveticaNeue-Light"] = {"Helvetica Neue", kSans, false, false};
    t["HelveticaNeue-Medium"] = {"Helvetica Neue", kSans, true, false};
    add("Arial", kSans, "ArialMT", "Arial-BoldMT", "Arial-ItalicMT", "Arial-BoldItalicMT");
    t["Arial"] = {"Arial", kSans, false, false};
    add("Courier", kMono, "Courier", "Courier-Bold", "Courier-Oblique", "Courier-BoldOblique");
    add("Courier New", kMono, "CourierNewPSMT", "CourierNewPS-BoldMT", "CourierNewPS-ItalicMT",
        "CourierNewPS-BoldItalicMT");
    t["Courier New"] = {"Courier New", kMono, false, false};
    add("Times New Roman", kSerif, "TimesNewRomanPSMT", "TimesNewRomanPS-BoldMT", "TimesNewRomanPS-ItalicMT",
        "TimesNewRomanPS-BoldItalicMT");
    t["Times New Roman"] = {"Times New Roman", kSerif, false, false};
    add("Times", kSerif, "Times-Roman", "Times-Bold", "Times-Italic", "Times-BoldItalic");
    t["Times"] = {"Times", kSerif, false, false};
    add("Liberation Sans", kSans, "LiberationSans", "LiberationSans-Bold", "LiberationSans-Italic",
        "LiberationSans-BoldItalic");
    t["Liberation Sans"] = {"Liberation Sans", kSans, false, false};
    add("Liberation Serif", kSerif, "LiberationSerif", "LiberationSerif-Bold", "LiberationSerif-Italic",
        "LiberationSerif-BoldItalic");
    t["Liberation Serif"] = {"Liberation Serif", kSerif, false, false};
    add("Liberation Mono", kMono, "LiberationMono", "LiberationMono-Bold", "LiberationMono-Italic",
        "LiberationMono-BoldItalic");
    t["Liberation Mono"] = {"Liberation Mono", kMono, false, false};
    add("DejaVu Sans", "DejaVu Sans", "DejaVuSans", "DejaVuSans-Bold", "DejaVuSans-Oblique", "DejaVuSans-BoldOblique");
    t["DejaVu Sans"] = {"DejaVu Sans", "DejaVu Sans", false, false};
    add("DejaVu Sans Mono", "DejaVu Sans Mono", "DejaVuSansMono", "DejaVuSansMono-Bold", "DejaVuSansMono-Oblique",
        "DejaVuSansMono-BoldOblique");
    t["DejaVu Sans Mono"] = {"DejaVu Sans Mono", "DejaVu Sans Mono", false, false};
    add("DejaVu Serif", "DejaVu Serif", "DejaVuSerif", "DejaVuSerif-Bold", "DejaVuSerif-Italic",
        "DejaVuSerif-BoldItalic");
    t["DejaVu Serif"] = {"DejaVu Serif", "DejaVu Serif", false, false};
    return t;
  }();
  return table;
}

// Infinity is above 0, so it takes the finite test to refuse it.
bool usableSize(CGFloat size) { return std::isfinite(size) && size > 0; }

}  // namespace

Ref<UIFont> UIFont::fontWithNameSize(const std::string& name, CGFloat size) {
  if (!usableSize(size)) return nullptr;
  // The match is exact, including case: "helvetica" finds nothing here, though the family lookup
  // accepts it.
  auto it = faces().find(name);
  if (it == faces().end()) return nullptr;
  auto font = alloc<UIFont>();
  // The name is kept as it was asked for, so fontWithSize can look it up again.
  font->name_ = name;
  font->family_ = it->second.family;
  font->installedFamily_ = it->second.installedFamily;
  font->bold_ = it->second.bold;
  font->italic_ = it->second.italic;
  font->size_ = size;
  return font;
}

Ref<UIFont> UIFont::fontWithFamilyNameBoldItalicSize(const std::string& family, bool bold, bool italic, CGFloat size) {
  auto lower = [](std::string text) {
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, which a plain char outside ASCII can be.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  };
  const std::string wanted = lower(family);
  // The map runs in name order and the first match wins. Bold "Helvetica Neue" therefore gives
  // HelveticaNeue-Bold, not HelveticaNeue-Medium, and its regular face comes back under the name
  // "Helvetica Neue", not "HelveticaNeue".
  for (const auto& [name, face] : faces()) {
    if (face.bold == bold && face.italic == italic && lower(face.family) == wanted) return fontWithNameSize(name, size);
  }
  return nullptr;
}

Ref<UIFont> UIFont::systemFontOfSize(CGFloat size) { return fontWithNameSize("System", size); }
Ref<UIFont> UIFont::boldSystemFontOfSize(CGFloat size) { return fontWithNameSize("System-Bold", size); }
Ref<UIFont> UIFont::italicSystemFontOfSize(CGFloat size) { return fontWithNameSize("System-Italic", size); }
Ref<UIFont> UIFont::fontWithSize(CGFloat size) const { return fontWithNameSize(name_, size); }

CGFloat UIFont::ascender() const { return TextMeasurer::current().metricsOfFont(*this).ascender; }
CGFloat UIFont::descender() const { return TextMeasurer::current().metricsOfFont(*this).descender; }
CGFloat UIFont::lineHeight() const { return TextMeasurer::current().metricsOfFont(*this).lineHeight; }
CGFloat UIFont::capHeight() const { return TextMeasurer::current().metricsOfFont(*this).capHeight; }
CGFloat UIFont::xHeight() const { return TextMeasurer::current().metricsOfFont(*this).xHeight; }

bool UIFont::isEqual(const NSObject* other) const {
  // The cast gives null for a null or for an object that is not a font, so both compare unequal.
  // Names decide, not faces: "Arial" and "ArialMT" at 12 points differ although they are drawn
  // alike.
  auto o = dynamic_cast<const UIFont*>(other);
  return o && o->name_ == name_ && o->size_ == size_;
}

// Uses the same two fields as isEqual, so equal fonts hash alike; a field added here must be
// compared there as well.
std::size_t UIFont::hash() const { return std::hash<std::string>()(name_) * 31 + std::hash<CGFloat>()(size_); }

std::string UIFont::description() const {
  char size[32];
  // %g drops trailing zeros, so sizes read "14pt" and "12.5pt".
  std::snprintf(size, sizeof size, "%gpt", size_);
  return "<UIFont: " + name_ + " " + size + ">";
}
