// Writes a Cube as one CUBE 2.0 XML document. The model stores no ids, so a
// writer numbers every kind afresh in walk order and keeps the numbers only
// for the one write; ids may thus change between writes when entities are
// defined in front of others.
#ifndef CUBE_CUBEWRITER_H
#define CUBE_CUBEWRITER_H

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "Cube.h"

namespace cube {

class CubeWriter {
public:
    CubeWriter(std::ostream& os, const Cube& cube) : m_os(os), m_cube(cube) {}
    CubeWriter(const CubeWriter&) = delete;
    CubeWriter& operator=(const CubeWriter&) = delete;

    // The whole document; the stream is not tested, a failed one loses it.
    void write();

private:
    void writeAttributes();
    void writeMirrors();
    void writeMetric(const Metric& metric, int level);
    void writeProgram();
    void writeCnode(const Cnode& cnode, int level);
    void writeLocations();
    void writeMachine(const Machine& machine, int level);
    void writeNode(const Node& node, int level);
    void writeProcess(const Process& process, int level);
    void writeThread(const Thread& thread, int level);
    void writeSeverities();

    // Starts a line with its indentation; the caller writes the rest.
    std::ostream& line(int blanks);
    void element(int blanks, const char* tag, const std::string& plain);
    void cdataElement(int blanks, const char* tag, const std::string& text);
    void numberElement(int blanks, const char* tag, long long value);

    std::ostream& m_os;
    const Cube& m_cube;

    long long m_nextMetricId = 0;
    long long m_nextCnodeId = 0;
    long long m_nextLocationId = 0;
    // Ids as the severity section names them (negative for "VOID" metrics).
    std::map<const Metric*, long long> m_metricIds;
    std::map<const Module*, long long> m_moduleIds;
    std::map<const Region*, long long> m_regionIds;
    std::map<const Callsite*, long long> m_callsiteIds;
    std::map<const Cnode*, long long> m_cnodeIds;
    // The severity columns, in location-id order.
    std::vector<const Thread*> m_threadColumns;
};

}  // namespace cube

#endif
