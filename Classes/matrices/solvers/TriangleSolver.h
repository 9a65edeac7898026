#pragma once
// One calculation of a triangle from the typed measures, on sides numbered 1 to 3 with each angle
// numbered as its opposite side: s1 lies opposite a1. The triangle numbers its measures so that the
// cases below find the known ones where they look for them (Triangle::keyMapDictionary). Angles are
// in degrees; −1 is a missing value.

#include <string>

#include "Platform/Foundation/NSObject.h"

class TriangleSolver : public NSObject {
  NS_CLASS(TriangleSolver, NSObject)
 public:
  Ref<TriangleSolver> init();
  // Every measure and the area missing, no count yet (−1), no reason; the choice of solution stays.
  void reset();

  // Fills in what the known measures determine. The count is −2 while they determine no triangle,
  // 0 when none fits (with a reason), 1 or 2 when solved. Answers NO exactly when none fits.
  bool solve();

  // The measures by name: "s1", "s2", "s3", "a1", "a2", "a3"; any other name reads as missing and is
  // not stored.
  double valueForName(const std::string& name) const;
  void setValueForName(const std::string& name, double value);

  double side(int number) const { return s_[number - 1]; }
  double angle(int number) const { return a_[number - 1]; }
  double area() const { return area_; }
  int nSolutions() const { return nSolutions_; }
  const std::string& reasonForFailure() const { return reasonForFailure_; }
  bool primarySolution() const { return primarySolution_; }
  void setPrimarySolution(bool primary) { primarySolution_ = primary; }

  // The angle opposite side r, in degrees, by the law of cosines. A cosine that rounding has pushed
  // just past ±1 is taken as ±1, so flat triangles get 0 and 180 rather than no angle.
  static double thetaByLawOfCosines(double p, double q, double r);

 private:
  bool analyseCases();
  // Each missing angle becomes 180 less the other two, in the order a1, a2, a3.
  void calculateMissingAngle();
  // Heron's formula when all three sides are known, else −1.
  void calculateArea();
  bool anglesAreOK();
  bool fail(const std::string& reason);
  // A solution that holds a measure that is not a number, infinite, or a negative angle is no
  // triangle (a zero side between two others, an angle of 0 opposite a known side, an angle of more
  // than 180 typed for the ambiguous case).
  void rejectSolutionThatIsNoTriangle();
  int nKnowns() const;
  double* measureNamed(const std::string& name);
  int nKnownAngles() const;

  double s_[3] = {-1, -1, -1};
  double a_[3] = {-1, -1, -1};
  double area_ = -1;
  int nSolutions_ = -1;
  std::string reasonForFailure_;
  bool primarySolution_ = true;
};

// The reasons shown when no triangle fits.
namespace TriangleReasons {
inline constexpr const char* edgeTooLong =
    "There are no solutions, because one edge is longer than the other two combined.";
inline constexpr const char* unanchoredSideTooShort =
    "There are no solutions, because the unanchored side is too short to reach the opposite edge.";
inline constexpr const char* anglesMustAddUpTo180 =
    "There are no solutions, because the angles have to add up to 180°.";
inline constexpr const char* notATriangle = "There are no solutions, because these values do not make a triangle.";
}  // namespace TriangleReasons
