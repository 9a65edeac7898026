#include "Classes/matrices/solvers/TriangleSolver.h"

#include <algorithm>
#include <cmath>

#include "Platform/Foundation/NSClassRegistry.h"

NS_REGISTER_CLASS(TriangleSolver);

namespace {
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kPi = 3.141592653589793;

double sinDegrees(double angle) { return std::sin(angle / kDegreesPerRadian); }
double cosDegrees(double angle) { return std::cos(angle / kDegreesPerRadian); }

// The third side from two sides and the angle between them.
double lawOfCosinesSide(double p, double q, double angleBetween) {
  return std::sqrt(p * p + q * q - 2 * p * q * cosDegrees(angleBetween));
}

}  // namespace

Ref<TriangleSolver> TriangleSolver::init() {
  super::init();
  reset();
  return self<TriangleSolver>();
}

void TriangleSolver::reset() {
  std::fill(std::begin(s_), std::end(s_), -1);
  std::fill(std::begin(a_), std::end(a_), -1);
  area_ = -1;
  nSolutions_ = -1;
  reasonForFailure_.clear();
}

double* TriangleSolver::measureNamed(const std::string& name) {
  if (name.size() != 2 || name[1] < '1' || name[1] > '3') return nullptr;
  const int i = name[1] - '1';
  if (name[0] == 's') return &s_[i];
  if (name[0] == 'a') return &a_[i];
  return nullptr;
}

double TriangleSolver::valueForName(const std::string& name) const {
  const double* measure = const_cast<TriangleSolver*>(this)->measureNamed(name);
  return measure ? *measure : -1;
}

void TriangleSolver::setValueForName(const std::string& name, double value) {
  if (double* measure = measureNamed(name)) *measure = value;
}

int TriangleSolver::nKnowns() const {
  return static_cast<int>(std::count_if(std::begin(s_), std::end(s_), [](double v) { return v != -1; })) +
         nKnownAngles();
}

int TriangleSolver::nKnownAngles() const {
  return static_cast<int>(std::count_if(std::begin(a_), std::end(a_), [](double v) { return v != -1; }));
}

double TriangleSolver::thetaByLawOfCosines(double p, double q, double r) {
  double cosine = (r * r - p * p - q * q) / (-2 * p * q);
  if (std::isfinite(cosine)) cosine = std::clamp(cosine, -1.0, 1.0);
  return std::acos(cosine) * 180 / kPi;
}

void TriangleSolver::calculateMissingAngle() {
  for (int i = 0; i < 3; ++i) {
    if (a_[i] == -1) a_[i] = 180 - a_[(i + 1) % 3] - a_[(i + 2) % 3];
  }
}

void TriangleSolver::calculateArea() {
  if (s_[0] == -1 || s_[1] == -1 || s_[2] == -1) {
    area_ = -1;
    return;
  }
  const double s = (s_[0] + s_[1] + s_[2]) * 0.5;
  // Rounding can leave a flat triangle's radicand just below zero.
  area_ = std::sqrt(std::max(0.0, (s - s_[2]) * ((s - s_[1]) * (s * (s - s_[0])))));
}

bool TriangleSolver::fail(const std::string& reason) {
  nSolutions_ = 0;
  reasonForFailure_ = reason;
  return false;
}

bool TriangleSolver::anglesAreOK() {
  const bool noneNegative = a_[0] >= 0 && a_[1] >= 0 && a_[2] >= 0;
  if (noneNegative && std::fabs(a_[0] + a_[1] + a_[2] - 180) <= 1e-11) return true;
  return fail(TriangleReasons::anglesMustAddUpTo180);
}

bool TriangleSolver::solve() {
  analyseCases();
  rejectSolutionThatIsNoTriangle();
  return nSolutions_ != 0;
}

void TriangleSolver::rejectSolutionThatIsNoTriangle() {
  if (nSolutions_ != 1 && nSolutions_ != 2) return;
  bool sound = std::isfinite(area_);
  for (int i = 0; i < 3; ++i) sound = sound && std::isfinite(s_[i]) && std::isfinite(a_[i]) && a_[i] >= 0;
  if (sound) return;
  area_ = -1;
  fail(TriangleReasons::notATriangle);
}

bool TriangleSolver::analyseCases() {
  const int n = nKnowns();
  const int k = nKnownAngles();
  if (n == 2 && k == 2) {
    // The third angle is shown, although no triangle is fixed yet.
    calculateMissingAngle();
    nSolutions_ = -2;
    return true;
  }
  if (n < 3) {
    nSolutions_ = -2;
    return true;
  }
  double& s1 = s_[0];
  double& s2 = s_[1];
  double& s3 = s_[2];
  double& a1 = a_[0];
  double& a2 = a_[1];
  double& a3 = a_[2];
  if (k == 0) {
    // A flat triangle passes: a side is refused only when it is longer than the other two together by
    // more than rounding can explain.
    auto tooLong = [](double side, double p, double q) { return side - (p + q) > 1e-12 * side; };
    if (tooLong(s1, s2, s3) || tooLong(s2, s1, s3) || tooLong(s3, s1, s2)) return fail(TriangleReasons::edgeTooLong);
    a1 = thetaByLawOfCosines(s2, s3, s1);
    a2 = thetaByLawOfCosines(s3, s1, s2);
    a3 = thetaByLawOfCosines(s1, s2, s3);
    nSolutions_ = 1;
    calculateArea();
    return true;
  }
  if (k == 3) {
    if (!anglesAreOK()) return false;
    if (s1 == -1 && s2 == -1 && s3 == -1) {
      nSolutions_ = -2;
      return true;
    }
  }
  if (k >= 2) {
    calculateMissingAngle();
    if (!anglesAreOK()) return false;
    if (s1 == -1) {
      nSolutions_ = -2;
      return true;
    }
    s2 = s1 * sinDegrees(a2) / sinDegrees(a1);
    s3 = s1 * sinDegrees(a3) / sinDegrees(a1);
    nSolutions_ = 1;
    calculateArea();
    return true;
  }
  if (a3 != -1) {
    // Two sides and the angle between them.
    s3 = lawOfCosinesSide(s1, s2, a3);
    a1 = thetaByLawOfCosines(s2, s3, s1);
    a2 = thetaByLawOfCosines(s3, s1, s2);
    nSolutions_ = 1;
    calculateArea();
    return true;
  }
  // The ambiguous case: a1 with its side s1, and s2. q is the sine of a2; 0 / 0 (s1 = 0 and nothing
  // to reach) is no triangle either.
  const double q = s2 * sinDegrees(a1) / s1;
  if (std::isnan(q) || q > 1.00000000001) return fail(TriangleReasons::unanchoredSideTooShort);
  if (q >= 0.99999999999) {
    a2 = 90;
    nSolutions_ = 1;
  } else {
    a2 = std::asin(q) * kDegreesPerRadian;
    if (a1 >= a2) {
      nSolutions_ = 1;
    } else {
      nSolutions_ = 2;
      if (!primarySolution_) a2 = 180 - a2;
    }
  }
  a3 = 180 - a1 - a2;
  // An obtuse a1 needs s1 > s2; a shorter s1 leaves no room for the third angle.
  if (a3 < 0) return fail(TriangleReasons::unanchoredSideTooShort);
  s3 = lawOfCosinesSide(s1, s2, a3);
  calculateArea();
  return true;
}
