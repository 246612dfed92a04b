// The points of a usage curve (time to number of handles in use) and the
// text of a usage file, shared by the two trackers that write curves; they
// write the file with writeWholeFile (MPO_OutputFile.h).
#ifndef MPO_USAGECURVE_H
#define MPO_USAGECURVE_H

#include <ios>
#include <map>
#include <ostream>

#include "MPO_OutputFile.h"

namespace MPO {

typedef std::map<double, int> UsagePoints;

// A time that already has a point keeps its first count.
inline void addUsagePoint(UsagePoints& points, double time, int count) { points.insert({time, count}); }

// "#Time<TAB>Resources-Used", then one line per point in ascending time;
// times in general notation with six significant digits.
inline std::ostream& printUsagePoints(std::ostream& os, const UsagePoints& points) {
    const std::ios::fmtflags flags = os.flags();
    const std::streamsize precision = os.precision(6);
    os.unsetf(std::ios::floatfield);
    os << "#Time" << '\t' << "Resources-Used" << '\n';
    for (const auto& p : points) os << p.first << '\t' << p.second << '\n';
    os.precision(precision);
    os.flags(flags);
    return os;
}

}  // namespace MPO

#endif
