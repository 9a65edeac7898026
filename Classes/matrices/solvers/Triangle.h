#pragma once
// The triangle the solver screen edits: three sides a, b, c, the angles A, B, C opposite them (in
// degrees) and the area, each remembering whether it was typed; which of two solutions is wanted;
// and how many triangles fit what was typed (−2 while undetermined, 0 with a reason, 1 or 2).
// Measures are reached by their datum keys "a", "b", "c", "angleA", "angleB", "angleC".

#include <map>
#include <string>
#include <vector>

#include "Classes/matrices/solvers/DoubleWithSource.h"

class Triangle : public NSObject {
  NS_CLASS(Triangle, NSObject)
 public:
  Ref<Triangle> init();

  // Every measure missing, the first solution wanted, undetermined.
  void reset();
  // Forgets what the solver computed; typed values and the choice of solution stay.
  void clearCalculatedValues();

  // The six datum keys in the order a, b, c, angleA, angleB, angleC.
  static const std::vector<std::string>& datumKeys();
  // "angle" followed by the upper-cased side letter.
  static std::string angleKeyForSide(const std::string& letter);
  // The measure of a datum key; nil for any other key.
  Ref<DoubleWithSource> measureForKey(const std::string& key) const;
  void setEnteredValueForDatum(double value, const std::string& key);
  void setCalculatedValueForDatum(double value, const std::string& key);
  double enteredDoubleForKey(const std::string& key) const;

  // The numbering of the measures for the solver: datum key → "s1" … "a3". A side and its opposite
  // angle share a number; typed sides with typed angles come first, then typed sides, then letters
  // with only a typed angle, then the rest.
  std::map<std::string, std::string> keyMapDictionary() const;
  static void inDictionaryMapLetterToNumber(std::map<std::string, std::string>& map, const std::string& letter,
                                            int number);

  // Solves from the typed values alone and writes the result back (typed values stay as typed).
  void solveIfReady();

  Ref<DoubleWithSource> a() const { return a_; }
  Ref<DoubleWithSource> b() const { return b_; }
  Ref<DoubleWithSource> c() const { return c_; }
  Ref<DoubleWithSource> angleA() const { return angleA_; }
  Ref<DoubleWithSource> angleB() const { return angleB_; }
  Ref<DoubleWithSource> angleC() const { return angleC_; }
  Ref<DoubleWithSource> area() const { return area_; }
  bool primarySolution() const { return primarySolution_; }
  void setPrimarySolution(bool primary) { primarySolution_ = primary; }
  int nSolutions() const { return nSolutions_; }
  void setNSolutions(int n) { nSolutions_ = n; }
  // Empty unless no triangle fits.
  const std::string& reasonForFailureToSolve() const { return reasonForFailureToSolve_; }
  void setReasonForFailureToSolve(const std::string& reason) { reasonForFailureToSolve_ = reason; }

  // Copies of the six measures; the area, the choice, the count and the reason of a new triangle.
  bool respondsToCopy() const override { return true; }
  Ref<NSObject> copy() const override;

 private:
  std::vector<Ref<DoubleWithSource>> allMeasures() const;

  Ref<DoubleWithSource> a_, b_, c_, angleA_, angleB_, angleC_, area_;
  bool primarySolution_ = true;
  int nSolutions_ = -2;
  std::string reasonForFailureToSolve_;
};
