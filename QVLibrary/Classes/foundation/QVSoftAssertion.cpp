/*
 * Turns a failed condition into one printed line and the answer 0, building that line once on
 * first use.
 */
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

#include <string>

#include "QVLibrary/Classes/foundation/QVLogOutput.h"

void reportErrorCondition() {
  static const std::string line = std::string(QVErrorConditionText) + "\n";
  QVLogOutput::writeStandardOutput(line);
}

int checkCondition(bool condition) {
  if (condition) return 1;
  reportErrorCondition();
  return 0;
}
