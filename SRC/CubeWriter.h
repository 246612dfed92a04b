// Writes a Cube as one CUBE 2.0 XML document. The model stores no ids, so a
// writer numbers every kind afresh in walk order and keeps the numbers only
// for the one write; ids may thus change between writes when entities are
// defined in front of others.  A write costs time in proportion to the
// document: the text is appended to one string and ids are looked up by
// each entity's place in its list.
#ifndef CUBE_CUBEWRITER_H
#define CUBE_CUBEWRITER_H

#include <ostream>
#include <string>
#include <vector>

#include "Cube.h"

namespace cube {

class CubeWriter {
public:
    // The document is appended to out.
    CubeWriter(std::string& out, const Cube& cube) : m_out(out), m_cube(cube) {}
    CubeWriter(const CubeWriter&) = delete;
    CubeWriter& operator=(const CubeWriter&) = delete;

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
    void line(int blanks);
    void number(long long value);
    // <tag> after the blanks, and </tag> with the line end.
    void openTag(int blanks, const char* tag);
    void closeTag(const char* tag);
    void element(int blanks, const char* tag, const std::string& plain);
    void cdataElement(int blanks, const char* tag, const std::string& text);
    void numberElement(int blanks, const char* tag, long long value);

    std::string& m_out;
    const Cube& m_cube;

    long long m_nextMetricId = 0;
    long long m_nextCnodeId = 0;
    long long m_nextLocationId = 0;
    // Ids by each entity's place in its list (metric ids negative for
    // "VOID" metrics, as the severity section names them).
    std::vector<long long> m_metricIds;
    std::vector<long long> m_cnodeIds;
    // The severity columns, in location-id order.
    std::vector<const Thread*> m_threadColumns;
};

// The whole document in a string.
std::string document(const Cube& cube);

}  // namespace cube

#endif
