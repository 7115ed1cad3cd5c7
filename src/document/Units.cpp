#include "Units.h"

#include <QLocale>

#include <cmath>

namespace cartolo::Units {

QString format(double mm)
{
    double rounded = std::round(mm * 10.0) / 10.0;
    if (rounded == 0)
        rounded = 0; // no "-0"
    const QLocale locale; // the default locale at the moment of the call
    const bool whole = std::fmod(rounded, 1.0) == 0;
    return locale.toString(rounded, 'f', whole ? 0 : 1);
}

} // namespace cartolo::Units
