/*
 * Holds the sides, angles and area of a triangle and fills in the missing ones from those the user
 * typed. Callers name a side or angle by a string key, while TriangleSolver uses numbered names,
 * so solveIfReady translates on the way in and back through one map. Only typed values go in, and
 * results are stored as calculated, so they never overwrite what was typed. Call
 * clearCalculatedValues between solves to drop earlier results.
 */
#include "Classes/matrices/solvers/Triangle.h"

#include <cctype>
#include <functional>

#include "Classes/matrices/solvers/TriangleSolver.h"
#include "Platform/Foundation/NSClassRegistry.h"

NS_REGISTER_CLASS(Triangle);

Ref<Triangle> Triangle::init() {
  super::init();
  // All seven objects must exist before reset(), which calls each of them. A new measure holds 0,
  // which counts as known, until reset() makes it −1.
  for (auto* measure : {&a_, &b_, &c_, &angleA_, &angleB_, &angleC_, &area_})
    *measure = alloc<DoubleWithSource>()->init();
  reset();
  return self<Triangle>();
}

std::vector<Ref<DoubleWithSource>> Triangle::allMeasures() const {
  return {a_, b_, c_, angleA_, angleB_, angleC_, area_};
}

void Triangle::reset() {
  for (const auto& measure : allMeasures()) measure->reset();
  primarySolution_ = true;
  reasonForFailureToSolve_.clear();
  nSolutions_ = -2;
}

void Triangle::clearCalculatedValues() {
  // Typed measures survive, and so does the choice of primary solution, which only reset() puts
  // back to true.
  for (const auto& measure : allMeasures()) measure->resetIfCalculated();
  reasonForFailureToSolve_.clear();
  nSolutions_ = -2;
}

const std::vector<std::string>& Triangle::datumKeys() {
  static const std::vector<std::string> keys{"a", "b", "c", "angleA", "angleB", "angleC"};
  return keys;
}

std::string Triangle::angleKeyForSide(const std::string& letter) {
  std::string key = "angle" + letter;
  // Starts at 5, just after "angle", so "b" gives "angleB".
  for (size_t i = 5; i < key.size(); ++i) key[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[i])));
  return key;
}

Ref<DoubleWithSource> Triangle::measureForKey(const std::string& key) const {
  if (key == "a") return a_;
  if (key == "b") return b_;
  if (key == "c") return c_;
  if (key == "angleA") return angleA_;
  if (key == "angleB") return angleB_;
  if (key == "angleC") return angleC_;
  // An unknown key, "area" included, gives null; the setters then do nothing and
  // enteredDoubleForKey returns −1.
  return nullptr;
}

void Triangle::setEnteredValueForDatum(double value, const std::string& key) {
  if (auto measure = measureForKey(key)) measure->setEntered(value);
}

void Triangle::setCalculatedValueForDatum(double value, const std::string& key) {
  if (auto measure = measureForKey(key)) measure->setCalculated(value);
}

double Triangle::enteredDoubleForKey(const std::string& key) const {
  auto measure = measureForKey(key);
  return measure ? measure->enteredValue() : -1;
}

void Triangle::inDictionaryMapLetterToNumber(std::map<std::string, std::string>& map, const std::string& letter,
                                             int number) {
  map[letter] = "s" + std::to_string(number);
  map[angleKeyForSide(letter)] = "a" + std::to_string(number);
}

std::map<std::string, std::string> Triangle::keyMapDictionary() const {
  std::map<std::string, std::string> map;
  auto sideTyped = [&](const std::string& letter) { return enteredDoubleForKey(letter) != -1; };
  auto angleTyped = [&](const std::string& letter) { return enteredDoubleForKey(angleKeyForSide(letter)) != -1; };
  auto mapped = [&](const std::string& letter) { return map.count(letter) > 0; };
  // Letters are numbered by how much was typed: side and angle first, then side only, angle only,
  // and neither. With b, angleB and c typed, b becomes 1, c 2 and a 3, so "angleB" maps to "a1"
  // and "c" to "s2".
  const std::vector<std::function<bool(const std::string&)>> passes{
      [&](const std::string& l) { return sideTyped(l) && angleTyped(l); },
      [&](const std::string& l) { return sideTyped(l) && !angleTyped(l); },
      [&](const std::string& l) { return !mapped(l) && angleTyped(l); },
      [&](const std::string& l) { return !mapped(l); },
  };
  int number = 1;
  for (const auto& pass : passes) {
    for (const std::string letter : {"a", "b", "c"}) {
      // Each letter passes exactly one test, so the numbers 1 to 3 are used once each and the map
      // holds all six keys. The at() calls in solveIfReady rely on that.
      if (pass(letter)) inDictionaryMapLetterToNumber(map, letter, number++);
    }
  }
  return map;
}

void Triangle::solveIfReady() {
  const auto map = keyMapDictionary();
  auto solver = alloc<TriangleSolver>()->init();
  // Calculated values are read as −1 here, so an earlier result cannot feed into a new solve.
  for (const auto& key : datumKeys()) solver->setValueForName(map.at(key), enteredDoubleForKey(key));
  solver->setPrimarySolution(primarySolution_);
  solver->solve();
  nSolutions_ = solver->nSolutions();
  area_->setCalculated(solver->area());
  // With no solution, the sides and angles stay as they are and only the reason is taken over.
  if (nSolutions_ != 0) {
    for (const auto& key : datumKeys()) setCalculatedValueForDatum(solver->valueForName(map.at(key)), key);
  } else {
    reasonForFailureToSolve_ = solver->reasonForFailure();
  }
}

Ref<NSObject> Triangle::copy() const {
  auto copyOf = [](const Ref<DoubleWithSource>& measure) {
    return std::dynamic_pointer_cast<DoubleWithSource>(measure->copy());
  };
  auto twin = alloc<Triangle>()->init();
  // Each measure is copied as an object of its own, so editing the twin leaves this triangle
  // alone. The area and the solution state stay as init() sets them until the twin is solved.
  twin->a_ = copyOf(a_);
  twin->b_ = copyOf(b_);
  twin->c_ = copyOf(c_);
  twin->angleA_ = copyOf(angleA_);
  twin->angleB_ = copyOf(angleB_);
  twin->angleC_ = copyOf(angleC_);
  return twin;
}
