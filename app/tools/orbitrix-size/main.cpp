// orbitrix-size: measures text, values, rows, matrices and calculations from the command line, as
// the screens' sizers do, with no application launched. It always measures with the fixed-width
// measurer (a character is 0.6 × the font size wide, a line 1.2 × the size high), on the screen of
// the chosen device.
//
// Each line of standard input is one JSON object, and gives exactly one line on standard output.
// Numbers are written in their shortest exact form (8.5, 127, -inf). S is a sheet dictionary in
// the resources' format; "calculator": true makes a calculator sheet.
//   {"sizer":"string"|"calculatorString","sheet":S,"text":T}        W H
//   {"sizer":"multiline","sheet":S,"text":T}                          W H F  (F: the font drawn with)
//   {"sizer":"value","sheet":S,"tokens":[...]}                        W H F  (the entry's value)
//   {"sizer":"row","sheet":S,"items":[T | {"size":[w,h]} | [...]]}    W H | x y w h | ...
//   {"sizer":"matrix","sheet":S,"entries":[[[w,h],...],...]}          W H | x y w h | ... | central x y w h
//   {"sizer":"calculation","sheet":S,"input":[w,h],"output":[w,h]}
//                                       W H | input x y w h | operator x y w h | output x y w h
//   {"components":T,"width":w,"fontSize":f,"mode":m}                 the pieces joined by "|"
//   {"multilineLabel":T,"frame":[x,y,w,h],"unadjustedFontSize":f}    the fitted font size
//   {"container":D}                          CLASS x y w h subviews=N array=M, or none
// A line that is not such a request gives a line beginning "error:". Soft assertions, log lines
// and the container factory's progress marks go to standard error.

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "Classes/layout/views/CalculatorSizableObjectFactory.h"
#include "Platform/UIKit/FixedWidthTextMeasurer.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIScreen.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "SizeRequests.h"

namespace {

void printUsage(std::FILE* out) {
  std::fputs(
      "usage: orbitrix-size [--device phone320|phone375|phone414|tablet] [--landscape]\n"
      "Reads one JSON request per line, such as {\"sizer\":\"string\",\"text\":\"2+3\"}, and prints\n"
      "its size on one line; the requests are listed at the top of app/tools/orbitrix-size/main.cpp.\n",
      out);
}

}  // namespace

int main(int argc, char** argv) {
  std::string device = "phone375";
  bool landscape = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "--device" && i + 1 < argc) {
      device = argv[++i];
    } else if (option == "--landscape") {
      landscape = true;
    } else if (option == "--help" || option == "-h") {
      printUsage(stdout);
      return 0;
    } else {
      printUsage(stderr);
      return 2;
    }
  }
  if (!UIScreen::configureForDevice(device, landscape, 2)) {
    std::fprintf(stderr, "orbitrix-size: unknown device \"%s\"\n", device.c_str());
    printUsage(stderr);
    return 2;
  }
  UIApplication::sharedApplication()->setStatusBarOrientation(landscape ? UIInterfaceOrientationLandscapeLeft
                                                                        : UIInterfaceOrientationPortrait);
  QVLogOutput::setStandardOutputFile(stderr);
  TextMeasurer::setCurrent(std::make_shared<FixedWidthTextMeasurer>());
  QVSizableObjectFactory::setFactory(alloc<CalculatorSizableObjectFactory>());

  for (std::string line; std::getline(std::cin, line);) {
    std::cout << SizeRequests::answer(line) << '\n' << std::flush;
  }
  return 0;
}
