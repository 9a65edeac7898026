#pragma once
// The fixed sample points at which two expressions are compared: the resource "randomDoubles"
// (numbers separated by white space), read once per process.

#include <optional>
#include <string_view>
#include <vector>

#include "Classes/expression/ComplexDouble.h"

namespace RandomDoubles {

// Every piece between two white-space characters is one sample (real part, imaginary 0); an empty
// piece reads as 0.
std::vector<ComplexDouble> samplesFromText(std::string_view text);
// The resource's samples, read on first use; empty when the resource is missing.
const std::vector<ComplexDouble>& samples();
// Replaces the table for tests; nullopt goes back to the resource (read again on next use).
void replaceSamplesForTesting(std::optional<std::vector<ComplexDouble>> samples);

}  // namespace RandomDoubles
