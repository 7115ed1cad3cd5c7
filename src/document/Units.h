#pragma once

#include <QString>

namespace cartolo::Units {

// Formats a length for the user with the current locale at the time of the
// call: 0 to 1 fraction digits, the locale's grouping and decimal separator,
// no unit. Callers holding points divide by kPointsPerMM first.
QString format(double mm);

} // namespace cartolo::Units
