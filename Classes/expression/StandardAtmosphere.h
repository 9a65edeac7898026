#pragma once
// The international standard atmosphere from −2000 m to 84852 m: temperature and pressure by altitude.

namespace StandardAtmosphere {

// Temperature in °C at an altitude in metres; NaN outside the atmosphere's range.
double isaTemperature(double altitude);
// Pressure in pascals at an altitude in metres; NaN outside the atmosphere's range.
double isaPressure(double altitude);

}  // namespace StandardAtmosphere
