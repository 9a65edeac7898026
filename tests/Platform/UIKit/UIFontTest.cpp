/*
 * Checks how fonts are found, refused and measured. A name leads to a list of installed families
 * and to bold and italic flags, an unknown name or unusable size gives null, and the metrics come
 * from the text measurer in force when they are asked for.
 */
#include "Platform/UIKit/UIFont.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Platform/UIKit/FixedWidthTextMeasurer.h"

TEST(UIFont, MapsNamesToInstalledFamilies) {
  struct Case {
    const char* name;
    const char* installed;
    bool bold, italic;
  };
  const Case cases[] = {
      {"Helvetica", "Liberation Sans,DejaVu Sans", false, false},
      {"Helvetica-Bold", "Liberation Sans,DejaVu Sans", true, false},
      {"Arial", "Liberation Sans,DejaVu Sans", false, false},
      {"Courier", "Liberation Mono,DejaVu Sans Mono", false, false},
      {"Courier-BoldOblique", "Liberation Mono,DejaVu Sans Mono", true, true},
      {"TimesNewRomanPSMT", "Liberation Serif,DejaVu Serif", false, false},
      {"Times-Italic", "Liberation Serif,DejaVu Serif", false, true},
  };
  for (const auto& k : cases) {
    auto f = UIFont::fontWithNameSize(k.name, 12);
    ASSERT_TRUE(f) << k.name;
    // The font keeps the name it was asked for, whatever families stand in for it.
    EXPECT_EQ(f->fontName(), k.name);
    EXPECT_EQ(f->installedFamily(), k.installed) << k.name;
    EXPECT_EQ(f->isBold(), k.bold) << k.name;
    EXPECT_EQ(f->isItalic(), k.italic) << k.name;
    EXPECT_EQ(f->pointSize(), 12);
  }
  auto system = UIFont::systemFontOfSize(14);
  EXPECT_EQ(system->installedFamily(), "Liberation Sans,DejaVu Sans");
  EXPECT_TRUE(UIFont::boldSystemFontOfSize(14)->isBold());
  EXPECT_TRUE(UIFont::fontWithNameSize(system->fontName(), 14)->isEqual(system)) << "the system font names itself";
  EXPECT_EQ(system->fontWithSize(20)->pointSize(), 20);
  EXPECT_FALSE(system->isEqual(UIFont::systemFontOfSize(15)));
}

TEST(UIFont, RefusesUnknownNamesAndUnusableSizes) {
  EXPECT_FALSE(UIFont::fontWithNameSize("NoSuchFont", 12));
  // Names are matched with their case, so this isn't Helvetica.
  EXPECT_FALSE(UIFont::fontWithNameSize("helvetica", 12));
  EXPECT_FALSE(UIFont::fontWithNameSize("", 12));
  // NaN needs its own case, since both size <= 0 and size > 0 are false for it and a plain range
  // check can let it through.
  for (CGFloat size : {CGFloat(0), CGFloat(-3), CGFloat(NAN), CGFloat(INFINITY)}) {
    EXPECT_FALSE(UIFont::systemFontOfSize(size)) << size;
    EXPECT_FALSE(UIFont::fontWithNameSize("Helvetica", size)) << size;
  }
}

TEST(UIFont, MetricsComeFromTheMeasurer) {
  // Made before the measurer is changed, and asked again after it is put back: metrics stored in
  // the font would fail one of the two halves.
  auto font = UIFont::systemFontOfSize(10);
  {
    ScopedTextMeasurer fixed(std::make_shared<FixedWidthTextMeasurer>());
    EXPECT_DOUBLE_EQ(font->lineHeight(), 12);
    EXPECT_DOUBLE_EQ(font->ascender(), 9);
    // The descender is negative, below the baseline, so here the line height is 9 - (-3) = 12.
    EXPECT_DOUBLE_EQ(font->descender(), -3);
  }
  // Pango's metrics for the installed font are sane for any font.
  EXPECT_GT(font->ascender(), 5);
  EXPECT_LT(font->descender(), 0);
  // The line may be taller than ascent and descent together, and the 1e-9 allows for rounding when
  // they are equal.
  EXPECT_GE(font->lineHeight(), font->ascender() - font->descender() - 1e-9);
  EXPECT_LT(font->lineHeight(), 20);
  EXPECT_GT(font->capHeight(), font->xHeight());
  EXPECT_GT(UIFont::systemFontOfSize(20)->lineHeight(), font->lineHeight());
}
