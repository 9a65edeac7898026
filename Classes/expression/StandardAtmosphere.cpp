#include "Classes/expression/StandardAtmosphere.h"

#include <cmath>
#include <limits>

namespace StandardAtmosphere {
namespace {

struct Layer {
  double baseAltitude;     // m
  double baseTemperature;  // °C
  double lapseRate;        // K per km
  double basePressure;     // Pa
};

constexpr Layer kLayers[] = {
    {0, 15.0, -6.5, 101325.0},      {11000, -56.5, 0.0, 22632.1}, {20000, -56.5, 1.0, 5474.89},
    {32000, -44.5, 2.8, 868.019},   {47000, -2.5, 0.0, 110.906},  {51000, -2.5, -2.8, 66.9389},
    {71000, -58.5, -2.0, 3.956642},
};
constexpr int kLayerCount = 7;
constexpr double kLowest = -2000.0;
constexpr double kHighest = 84852.0;

double layerTop(int i) { return i + 1 < kLayerCount ? kLayers[i + 1].baseAltitude : kHighest; }

// The first layer whose top is at or above the altitude, so altitudes below 0 use layer 0.
int layerOf(double altitude) {
  for (int i = 0; i < kLayerCount; ++i) {
    if (layerTop(i) >= altitude) return i;
  }
  return kLayerCount - 1;
}

bool inRange(double altitude) { return altitude >= kLowest && altitude <= kHighest; }

}  // namespace

double isaTemperature(double altitude) {
  if (!inRange(altitude)) return std::numeric_limits<double>::quiet_NaN();
  const int layer = layerOf(altitude);
  double temperature = 15.0;
  for (int i = 0; i < layer; ++i) {
    temperature += kLayers[i].lapseRate * (layerTop(i) - kLayers[i].baseAltitude) / 1000.0;
  }
  return temperature + kLayers[layer].lapseRate * (altitude - kLayers[layer].baseAltitude) / 1000.0;
}

double isaPressure(double altitude) {
  if (!inRange(altitude)) return std::numeric_limits<double>::quiet_NaN();
  const Layer& layer = kLayers[layerOf(altitude)];
  // Standard gravity times the molar mass of air, and the gas constant.
  const double gM = 0.28404373326, R = 8.31432;
  const double baseTemperature = layer.baseTemperature + 273.15;
  const double lapse = layer.lapseRate / 1000.0;  // K per m
  const double rise = altitude - layer.baseAltitude;
  if (lapse == 0.0) return layer.basePressure * std::exp(-gM * rise / (R * baseTemperature));
  return layer.basePressure * std::pow(baseTemperature / (baseTemperature + lapse * rise), gM / (R * lapse));
}

}  // namespace StandardAtmosphere
