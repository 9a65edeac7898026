// orbitrix-graph: draws one graph canvas offscreen from the command line and says what it drew.
//
// The model starts from its first-launch values and takes the options (see GraphOptions.cpp for
// the usage text); a canvas of the given size is shown by itself in a window of that size in the
// offscreen host, the loop runs until it rests, and one line per item goes to standard output:
// the tick and polar labels, each equation's record, the degree notice, the alerts and the number
// of redraws. Log lines and soft assertions go to standard error.

#include <chrono>
#include <cstdio>
#include <string>

#include "Classes/calculator/Model.h"
#include "Classes/expression/UIAlertView_additions.h"
#include "Classes/graphing/GraphCanvasScene.h"
#include "Classes/graphing/GraphMetaData.h"
#include "GraphOptions.h"
#include "Platform/CoreGraphics/CGImageCoding.h"
#include "Platform/Foundation/NSAtomicFile.h"
#include "Platform/Foundation/NSNumberText.h"
#include "Platform/Host/OffscreenHost.h"
#include "Platform/UIKit/UIKitHostApplication.h"
#include "Platform/UIKit/UILabel.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"

namespace {

// Numbers in the shortest form that reads back as the same double.
std::string number(double v) { return NSNumberText::shortestDouble(v); }

// The output is line-based: a text holding a line break would read as two lines.
std::string oneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text;
}

// The canvas's window drawn into a bitmap of its own size at the scale, as the host would show it
// on a screen large enough.
bool writeSnapshot(const Ref<UIWindow>& window, CGFloat scale, const std::string& path) {
  const CGSize size = window->bounds().size;
  auto bitmap = CGBitmapContextCreate(nullptr, static_cast<size_t>(size.width * scale + 0.5),
                                      static_cast<size_t>(size.height * scale + 0.5), 8, 0,
                                      CGColorSpaceCreateDeviceRGB(), kCGImageAlphaPremultipliedFirst);
  if (!bitmap) return false;
  CGContextScaleCTM(bitmap, scale, scale);
  window->renderRectInContext(bitmap, window->bounds());
  auto png = CGImagePNGData(CGBitmapContextCreateImage(bitmap));
  return png && NSAtomicFile::writeBytes(path, *png);
}

}  // namespace

int main(int argc, char** argv) {
  QVLogOutput::setStandardOutputFile(stderr);
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") {
      std::fputs(kGraphUsage, stdout);
      return 0;
    }
  }
  std::string error;
  auto options = GraphOptions::parse(argc, argv, &error);
  if (!options) {
    std::fprintf(stderr, "orbitrix-graph: %s\n", error.c_str());
    std::fputs(kGraphUsage, stderr);
    return 2;
  }
  options->applyTo(*Model::m());

  Ref<GraphCanvasSceneDelegate> scene;
  auto application = std::make_shared<UIKitHostApplication>([&] {
    scene = alloc<GraphCanvasSceneDelegate>()->initWithCanvasSize(options->canvas);
    return scene;
  });
  OffscreenHost host(application, options->device);
  auto canvas = scene->canvas();

  // Display passes until one finds nothing to draw, within 10 seconds.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  bool idle = false;
  while (std::chrono::steady_clock::now() < deadline) {
    const double left = std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count();
    if (!host.runUntilIdle(left)) break;
    if (!host.drawPending()) {
      idle = true;
      break;
    }
  }
  const long draws = canvas->drawCount();

  for (const auto& label : canvas->hashmarkLabelArray()) {
    const CGRect f = label->frame();
    std::printf("label %s %s %s %s %s\n", oneLine(label->text()).c_str(), number(f.origin.x).c_str(),
                number(f.origin.y).c_str(), number(f.size.width).c_str(), number(f.size.height).c_str());
  }
  const auto& records = canvas->metadataArray();
  for (size_t i = 0; i < records.size(); ++i)
    std::printf("equation %zu graphed %d complex %d\n", i, records[i]->wasGraphed() ? 1 : 0,
                records[i]->wasSometimesComplex() ? 1 : 0);
  std::printf("degree-notice %d\n", canvas->showedDegreeNotice() ? 1 : 0);
  for (const auto& text : UIAlertView_additions::shownAlertTexts()) std::printf("alert %s\n", oneLine(text).c_str());
  std::printf("draws %ld idle %d\n", draws, idle ? 1 : 0);

  if (!options->snapshotPath.empty() && !writeSnapshot(scene->window(), options->device.scale, options->snapshotPath)) {
    std::fprintf(stderr, "orbitrix-graph: cannot write %s\n", options->snapshotPath.c_str());
    return 1;
  }
  return 0;
}
