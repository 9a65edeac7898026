// The locale facts the converter follows: whether its user is in the United States.

#include <cstdlib>

#include "Classes/converters/UnitConverterModel.h"

bool UnitConverterModel::imperialUnitsDefault() { return USA(); }

bool UnitConverterModel::USA() {
  // The locale setting as the C library reads it for measurements: LC_ALL, then LC_MEASUREMENT,
  // then LANG. Its territory follows the "_" ("en_US.UTF-8"); "C" and "POSIX" name none.
  std::string locale;
  for (const char* variable : {"LC_ALL", "LC_MEASUREMENT", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) {
      locale = value;
      break;
    }
  }
  const auto underscore = locale.find('_');
  if (underscore == std::string::npos) return false;
  const std::string territory = locale.substr(underscore + 1, locale.find_first_of(".@", underscore) - underscore - 1);
  return territory == "US";
}
