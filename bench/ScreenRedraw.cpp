// The time to redraw a whole phone375 screen at scale 2 offscreen, with a table of 12 rows of
// text: through the UI kit's window and table view, and with plain drawing calls for comparison.
// The target is under 8 ms a frame, half of a frame at 60 frames a second.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <string>

#include "Platform/Host/HostDevice.h"
#include "Platform/Host/HostScreenBuffer.h"
#include "Platform/UIKit/NSIndexPath.h"
#include "Platform/UIKit/TextMeasurer.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UITableView.h"
#include "Platform/UIKit/UITableViewCell.h"
#include "Platform/UIKit/UIWindow.h"
#include "bench/BenchFrame.h"

namespace {
constexpr int kRows = 12;
const HostDeviceConfiguration kPhone{*HostDeviceModelNamed("phone375"), false, 2};

// Dark pixels of the frame, reported beside the time so that a frame drawing nothing shows.
double darkPixels(cairo_surface_t* surface) {
  // Cairo may still hold drawing back from the pixel memory, so the surface is flushed before its
  // bytes are read directly.
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface), count = 0;
  // Rows are stepped by the stride, which may be wider than four bytes a pixel. On a little-endian
  // machine byte 1 is green and byte 3 alpha: opaque black (0, 255) counts, white (255, 255)
  // doesn't, and neither does a never painted pixel (0, 0), thanks to the alpha test.
  for (int y = 0; y < cairo_image_surface_get_height(surface); ++y)
    for (int x = 0; x < cairo_image_surface_get_width(surface); ++x)
      count += data[y * stride + 4 * x + 1] < 128 && data[y * stride + 4 * x + 3] > 128;
  return count;
}

// Gives each row its own text of nearly equal length: row 0 reads "sin(1π/12) = 0.258819", row 11
// "sin(12π/12) = 0.258830". The digits merely count up.
std::string rowText(int row) { return "sin(" + std::to_string(row + 1) + "π/12) = 0." + std::to_string(258819 + row); }

class Rows : public UITableViewDataSource {
 public:
  NSInteger tableViewNumberOfRowsInSection(const Ref<UITableView>&, NSInteger) override { return kRows; }
  Ref<UITableViewCell> tableViewCellForRowAtIndexPath(const Ref<UITableView>& table,
                                                      const Ref<NSIndexPath>& indexPath) override {
    auto cell = table->dequeueReusableCellWithIdentifier("row");
    // A new cell carries the same identifier that the dequeue asks for, otherwise it could not be
    // found for reuse.
    if (!cell) cell = alloc<UITableViewCell>()->initWithStyleReuseIdentifier(UITableViewCellStyleDefault, "row");
    // Set on both paths, since a reused cell still holds its earlier row's text.
    cell->textLabel()->setText(rowText(static_cast<int>(indexPath->row())));
    return cell;
  }
};

void BM_RedrawTableScreen(benchmark::State& state) {
  HostSetCurrentDevice(kPhone);
  CGSize screen = kPhone.screenSize();
  auto window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, screen.width, screen.height));
  auto rows = std::make_shared<Rows>();
  auto table = alloc<UITableView>()->initWithFrame(CGRectMake(0, 64, screen.width, screen.height - 64));
  table->setDataSource(rows);
  window->setBackgroundColor(UIColor::whiteColor());
  window->addSubview(table);
  window->makeKeyAndVisible();
  // Loading the rows and the first layout come before the loop, which keeps their cost out of the
  // timing.
  table->reloadData();
  window->layoutPass();
  // 375 × 667 points at scale 2; the size must change together with kPhone.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 750, 1334);
  for (auto _ : state) {
    drawWindowIntoSurface(window, surface, kPhone.scale);
    benchmark::ClobberMemory();
  }
  state.counters["darkPixels"] = darkPixels(surface);
  cairo_surface_destroy(surface);
}
BENCHMARK(BM_RedrawTableScreen)->Unit(benchmark::kMillisecond);

void BM_RedrawScreenWithPlainCalls(benchmark::State& state) {
  HostSetCurrentDevice(kPhone);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 750, 1334);
  auto font = UIFont::systemFontOfSize(17);
  auto grey = UIColor::colorWithWhiteAlpha(0.8, 1)->CGColor();
  for (auto _ : state) {
    cairo_t* cr = cairo_create(surface);
    auto c = CGContextCreateWithCairo(cr);
    CGContextScaleCTM(c, 2, 2);
    // White over the whole screen wipes the previous frame, as the surface is reused.
    CGContextSetGrayFillColor(c, 1, 1);
    CGContextFillRect(c, CGRectMake(0, 0, 375, 667));
    CGContextSetRGBFillColor(c, 0.97, 0.97, 0.97, 1);
    CGContextFillRect(c, CGRectMake(0, 0, 375, 64));
    CGContextSetStrokeColorWithColor(c, grey);
    // Half a point is one pixel at scale 2. Centred at top + 43.75, the line covers 43.5 to 44,
    // exactly the row's last pixel line, so it stays sharp.
    CGContextSetLineWidth(c, 0.5);
    for (int row = 0; row < kRows; ++row) {
      CGFloat top = 64 + row * 44;
      // Built inside the loop, so making the string and its block counts towards the frame.
      TextBlock block = TextBlock::plain(rowText(row), font, NSLineBreakByTruncatingTail);
      block.numberOfLines = 1;
      CGContextSetGrayFillColor(c, 0, 1);
      // The 21-point box is centred in the 44-point row: 11.5 + 21 + 11.5.
      TextMeasurer::current().drawText(c, block, CGRectMake(15, top + 11.5, 330, 21));
      const CGPoint separator[] = {{15, top + 43.75}, {375, top + 43.75}};
      CGContextStrokeLineSegments(c, separator, 2);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    benchmark::ClobberMemory();
  }
  // Only text can count here: the separators' 0.8 grey is about 204, well above 128.
  state.counters["darkPixels"] = darkPixels(surface);
  cairo_surface_destroy(surface);
}
BENCHMARK(BM_RedrawScreenWithPlainCalls)->Unit(benchmark::kMillisecond);
}  // namespace
