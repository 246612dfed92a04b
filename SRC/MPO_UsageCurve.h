// The points of a usage curve (time to number of handles in use) and the
// text of a usage file, shared by the two trackers that write curves; they
// write the file with writeWholeFile (MPO_OutputFile.h).
#ifndef MPO_USAGECURVE_H
#define MPO_USAGECURVE_H

#include <cstddef>
#include <ios>
#include <ostream>
#include <vector>

#include "MPO_OutputFile.h"

namespace MPO {

// A curve of bounded size, whatever the number of events: up to kMaxPoints
// points every point is kept; beyond, each stored point stands for a span of
// 2, 4, 8, ... consecutive points and is the one with the largest count in
// it (the earliest of equal ones), so the peaks stay on the curve.  The last
// point added is always kept as it is.  Points come in ascending time; one
// whose time is not after the last point's adds nothing (a time keeps its
// first count).
class UsagePoints {
public:
    static const size_t kMaxPoints = 4096;

    struct Point {
        double time;
        int count;
    };

    void add(double time, int count) {
        if (m_any && time <= m_last.time) return;
        m_any = true;
        m_last = {time, count};
        if (m_inSpan == 0 || count > m_span.count) m_span = m_last;
        if (++m_inSpan < m_spanLength) return;
        m_inSpan = 0;
        m_points.push_back(m_span);
        if (m_points.size() >= kMaxPoints) halve();
    }

    // Every point as the file shows it, in ascending time.
    template <class Visit>
    void forEach(Visit visit) const {
        for (const Point& p : m_points) visit(p);
        if (m_inSpan > 0) visit(m_span);
        if (m_any && (m_inSpan == 0 ? m_points.back().time : m_span.time) != m_last.time) visit(m_last);
    }

    bool empty() const { return !m_any; }

private:
    // Each pair of neighbouring points becomes its larger one; every later
    // point stands for twice as many.
    void halve() {
        const size_t pairs = m_points.size() / 2;
        for (size_t i = 0; i < pairs; ++i) {
            const Point& a = m_points[2 * i];
            const Point& b = m_points[2 * i + 1];
            m_points[i] = b.count > a.count ? b : a;
        }
        m_points.resize(pairs);
        m_spanLength *= 2;
    }

    std::vector<Point> m_points;
    Point m_span = {0.0, 0};  // the largest point of the span being filled
    size_t m_inSpan = 0;      // points added to it so far
    size_t m_spanLength = 1;  // points a stored point stands for
    Point m_last = {0.0, 0};
    bool m_any = false;
};

inline void addUsagePoint(UsagePoints& points, double time, int count) { points.add(time, count); }

// "#Time<TAB>Resources-Used", then one line per point in ascending time;
// times in general notation with six significant digits.
inline std::ostream& printUsagePoints(std::ostream& os, const UsagePoints& points) {
    const std::ios::fmtflags flags = os.flags();
    const std::streamsize precision = os.precision(6);
    os.unsetf(std::ios::floatfield);
    os << "#Time" << '\t' << "Resources-Used" << '\n';
    points.forEach([&os](const UsagePoints::Point& p) { os << p.time << '\t' << p.count << '\n'; });
    os.precision(precision);
    os.flags(flags);
    return os;
}

}  // namespace MPO

#endif
