#pragma once
// The command line of orbitrix-graph: the device and canvas, and the model's graph settings and
// equations. Options are read first and applied afterwards, so their order does not matter.

#include <optional>
#include <string>
#include <vector>

#include "Platform/Host/HostDevice.h"

class Model;

struct GraphOptions {
  HostDeviceConfiguration device{*HostDeviceModelNamed("phone375"), false, 2};
  CGSize canvas{375, 598};
  std::string snapshotPath;

  struct Inequality {
    std::vector<std::string> left, right;
    int type = 0;  // 0 "≥", 1 ">", 2 "≤", 3 "<"
  };
  struct Parametric {
    std::vector<std::string> x, y;
  };
  std::optional<int> graphType;
  std::optional<std::vector<double>> window;  // xMin, xMax, yMin, yMax
  std::vector<std::vector<std::string>> equations;
  // The heights given after each equation, by its index.
  std::vector<std::optional<std::vector<double>>> heights;
  std::vector<Parametric> parametric;
  std::vector<Inequality> inequalities;
  std::optional<int> functions;
  std::optional<int> angleMode;
  std::optional<bool> blackBackground, polarWeb, trigLabels, boundaries, roundSmall, graphLabels;
  std::optional<std::pair<double, double>> theta;
  std::optional<std::pair<double, double>> tRange;
  std::optional<int> tSamples;

  // Reads argv; on a bad option answers nothing with the reason in error.
  static std::optional<GraphOptions> parse(int argc, char** argv, std::string* error);
  // Sets the model from the options (from its first-launch values).
  void applyTo(Model& model) const;
};

// The usage text.
extern const char* const kGraphUsage;
