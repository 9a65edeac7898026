// The PDF page view on phone375 at scale 2: drawing one page of text (target under 50 ms), and the
// resident memory over 300 page turns, which the reopening after every third redisplay keeps
// within 20 MB of what it was after the first 3 turns (reported as counters, in MB).
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Platform/Foundation/NSRunLoop.h"
#include "Platform/Foundation/RunLoopClock.h"
#include "Platform/Host/HostDevice.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIWindow.h"
#include "QVLibrary/Classes/layout/containers/QVContainerViewFactory.h"
#include "QVLibrary/Classes/screens/pdf/QVPDFView.h"
#include "bench/BenchFrame.h"
#include "tests/support/PDFFixtureWriter.h"

namespace {
const HostDeviceConfiguration kPhone{*HostDeviceModelNamed("phone375"), false, 2};
constexpr int kPages = 30;

// A book of pages of running text: 40 lines of 11-point Helvetica each, as a printed page has.
std::string writeBook() {
  std::string folder = (std::filesystem::temp_directory_path() / "orbitrix-pdf-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) return {};
  PDFFixtureWriter writer;
  auto font = writer.indirect("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
  QPDFPageDocumentHelper pages(writer.pdf());
  for (int page = 1; page <= kPages; ++page) {
    std::string text = "BT /F1 11 Tf 14 TL 56 740 Td\n";
    for (int line = 0; line < 40; ++line) {
      text += "(Page " + std::to_string(page) + ", line " + std::to_string(line + 1) +
              ": the quick brown fox jumps over the lazy dog, sums and products of series.) '\n";
    }
    text += "ET\n";
    auto contents = writer.pdf().newStream(text);
    auto dictionary = writer.indirect("<< /Type /Page /MediaBox [0 0 612 792] /Resources << /Font << /F1 " +
                                      PDFFixtureWriter::referenceTo(font) + " >> >> /Contents " +
                                      PDFFixtureWriter::referenceTo(contents) + " >>");
    pages.addPage(QPDFPageObjectHelper(dictionary), false);
  }
  const std::string path = folder + "/book.pdf";
  writer.writeTo(path);
  return path;
}

double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

struct Frame {
  explicit Frame(const std::string& path) {
    HostSetCurrentDevice(kPhone);
    window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 375, 667));
    window->setBackgroundColor(UIColor::whiteColor());
    // The page's width fills the screen's: 375 points for 612 page units.
    view = cast<QVPDFView>(QVContainerViewFactory::newViewWithParentDictionary(
        window,
        NSDictionary::dictionaryWithEntries({{"class", NSString::stringWithString("QVPDFView")},
                                             {"frame", NSString::stringWithString("0 0 375 485")},
                                             {"scaleFactor", NSString::stringWithString(std::to_string(375.0 / 612.0))},
                                             {"qvDocument", alloc<QVPDFDocument>()->initWithPath(path)}})));
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 750, 1334);
  }
  ~Frame() {
    cairo_surface_destroy(surface);
    std::filesystem::remove_all(std::filesystem::path(view->qvDocument()->filename()).parent_path());
  }
  void draw() {
    view->setNeedsDisplay();
    drawWindowIntoSurface(window, surface, kPhone.scale);
    benchmark::ClobberMemory();
  }
  Ref<UIWindow> window;
  Ref<QVPDFView> view;
  cairo_surface_t* surface;
};

// One page drawn again and again, the document kept open.
void BM_PDFPageDrawing(benchmark::State& state) {
  Frame frame(writeBook());
  frame.draw();
  for (auto _ : state) frame.draw();
}
BENCHMARK(BM_PDFPageDrawing)->Unit(benchmark::kMillisecond);

// Turns through the book ten times, each page drawn, the reopening timers run as the clock passes.
void BM_PDFPageTurnsMemory(benchmark::State& state) {
  ScopedManualRunLoopClock clock;
  Frame frame(writeBook());
  double afterThree = 0, afterAll = 0;
  for (auto _ : state) {
    for (int turn = 1; turn <= 300; ++turn) {
      frame.view->jumpToPage(turn % kPages + 1);
      frame.draw();
      clock.advance(QVPDFView::flushDelay + 0.01);
      NSRunLoop::mainRunLoop()->runOnePass();
      if (turn == 3) afterThree = residentMegabytes();
    }
    afterAll = residentMegabytes();
  }
  state.counters["rss_after_3_MB"] = afterThree;
  state.counters["rss_after_300_MB"] = afterAll;
  state.counters["growth_MB"] = afterAll - afterThree;
}
BENCHMARK(BM_PDFPageTurnsMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
