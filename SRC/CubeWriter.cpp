// The CUBE 2.0 XML writer.
#include "CubeWriter.h"

#include <array>
#include <charconv>
#include <iostream>

namespace cube {

namespace {

// Numbers are formatted here rather than by the stream, so that a locale or
// format flags left on the stream cannot change the document.
std::string integerText(long long value) { return std::to_string(value); }

// The stream's default notation at 12 significant digits: no trailing zeros,
// scientific only for exponents below -4 or of 12 and more.
std::string severityText(double value) {
    // Sign, 12 digits, point and a three-digit exponent fit many times over.
    std::array<char, 64> text;
    auto result = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::general, 12);
    return std::string(text.data(), result.ptr);
}

// Plain values may hold markup characters (a catalogue text, a file name);
// escaped, they cannot break the document. A line break stays as it is.
void writePlain(std::ostream& os, const std::string& value) {
    std::string::size_type from = 0;
    for (;;) {
        std::string::size_type at = value.find_first_of("&<>\"'", from);
        if (at == std::string::npos) break;
        os.write(value.data() + from, static_cast<std::streamsize>(at - from));
        switch (value[at]) {
            case '&': os << "&amp;"; break;
            case '<': os << "&lt;"; break;
            case '>': os << "&gt;"; break;
            case '"': os << "&quot;"; break;
            default: os << "&apos;"; break;
        }
        from = at + 1;
    }
    os.write(value.data() + from, static_cast<std::streamsize>(value.size() - from));
}

// Markup stays unchanged inside a CDATA section; only "]]>" would end it
// early, so the section is closed between "]]" and ">" and opened again.
void writeCdata(std::ostream& os, const std::string& text) {
    static const std::string END = "]]>";
    os << "<![CDATA[";
    std::string::size_type from = 0;
    for (;;) {
        std::string::size_type at = text.find(END, from);
        if (at == std::string::npos) break;
        os.write(text.data() + from, static_cast<std::streamsize>(at - from));
        os << "]]]]><![CDATA[>";
        from = at + END.size();
    }
    os.write(text.data() + from, static_cast<std::streamsize>(text.size() - from));
    os << "]]>";
}

}  // namespace

std::ostream& operator<<(std::ostream& os, const Cube& cube) {
    CubeWriter(os, cube).write();
    return os;
}

std::ostream& CubeWriter::line(int blanks) {
    for (int i = 0; i < blanks; ++i) m_os.put(' ');
    return m_os;
}

void CubeWriter::element(int blanks, const char* tag, const std::string& plain) {
    line(blanks) << '<' << tag << '>';
    writePlain(m_os, plain);
    m_os << "</" << tag << ">\n";
}

void CubeWriter::cdataElement(int blanks, const char* tag, const std::string& text) {
    line(blanks) << '<' << tag << '>';
    writeCdata(m_os, text);
    m_os << "</" << tag << ">\n";
}

void CubeWriter::numberElement(int blanks, const char* tag, long long value) {
    line(blanks) << '<' << tag << '>' << integerText(value) << "</" << tag << ">\n";
}

void CubeWriter::write() {
    m_nextMetricId = m_nextCnodeId = m_nextLocationId = 0;
    m_metricIds.clear();
    m_moduleIds.clear();
    m_regionIds.clear();
    m_callsiteIds.clear();
    m_cnodeIds.clear();
    m_threadColumns.clear();

    m_os.precision(12);
    m_os << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n<cube version=\"2.0\">\n";
    writeAttributes();
    writeMirrors();
    line(2) << "<behavior>\n";
    for (const Metric* root : m_cube.get_root_metrics()) writeMetric(*root, 2);
    line(2) << "</behavior>\n";
    writeProgram();
    writeLocations();
    writeSeverities();
    m_os << "</cube>\n";
}

void CubeWriter::writeAttributes() {
    for (const auto& attr : m_cube.get_attrs()) {
        line(2) << "<attr key=\"";
        writePlain(m_os, attr.first);
        m_os << "\" value=\"";
        writePlain(m_os, attr.second);
        m_os << "\"/>\n";
    }
}

void CubeWriter::writeMirrors() {
    line(2) << "<doc>\n";
    line(4) << "<mirrors>\n";
    for (const std::string& url : m_cube.get_mirrors()) element(6, "murl", url);
    line(4) << "</mirrors>\n";
    line(2) << "</doc>\n";
}

void CubeWriter::writeMetric(const Metric& metric, int level) {
    const long long id = m_nextMetricId++;
    // A "VOID" metric is named by its negated id in the severity section and
    // so gets no matrix (except the one with id 0).
    m_metricIds[&metric] = metric.get_val() == "VOID" ? -id : id;
    const int outer = 2 * level;
    const int inner = outer + 2;
    line(outer) << "<metric id=\"" << integerText(id) << "\">\n";
    element(inner, "name", metric.get_name());
    element(inner, "uom", metric.get_uom());
    if (!metric.get_val().empty()) element(inner, "val", metric.get_val());
    element(inner, "url", metric.get_url());
    cdataElement(inner, "descr", metric.get_descr());
    for (const Metric* child : metric.get_children()) writeMetric(*child, level + 1);
    line(outer) << "</metric>\n";
}

void CubeWriter::writeProgram() {
    line(2) << "<program>\n";
    long long id = 0;
    for (const Module* module : m_cube.get_modules()) {
        m_moduleIds[module] = id;
        line(4) << "<module id=\"" << integerText(id) << "\">\n";
        element(6, "name", module->get_name());
        line(4) << "</module>\n";
        ++id;
    }
    id = 0;
    for (const Region* region : m_cube.get_regions()) {
        m_regionIds[region] = id;
        line(4) << "<region id=\"" << integerText(id) << "\">\n";
        cdataElement(6, "name", region->get_name());
        numberElement(6, "mod", m_moduleIds.at(region->get_mod()));
        numberElement(6, "begin", region->get_begin());
        numberElement(6, "end", region->get_end());
        element(6, "url", region->get_url());
        cdataElement(6, "descr", region->get_descr());
        line(4) << "</region>\n";
        ++id;
    }
    id = 0;
    for (const Callsite* site : m_cube.get_callsites()) {
        m_callsiteIds[site] = id;
        line(4) << "<csite id=\"" << integerText(id) << "\">\n";
        numberElement(6, "line", site->get_line());
        numberElement(6, "mod", m_moduleIds.at(site->get_mod()));
        numberElement(6, "callee", m_regionIds.at(site->get_callee()));
        line(4) << "</csite>\n";
        ++id;
    }
    for (const Cnode* root : m_cube.get_root_cnodes()) writeCnode(*root, 2);
    line(2) << "</program>\n";
}

void CubeWriter::writeCnode(const Cnode& cnode, int level) {
    const long long id = m_nextCnodeId++;
    m_cnodeIds[&cnode] = id;
    line(2 * level) << "<cnode id=\"" << integerText(id) << "\" csiteId=\""
                    << integerText(m_callsiteIds.at(cnode.get_callsite())) << "\">\n";
    for (const Cnode* child : cnode.get_children()) writeCnode(*child, level + 1);
    line(2 * level) << "</cnode>\n";
}

void CubeWriter::writeLocations() {
    line(2) << "<locations>\n";
    for (const Machine* machine : m_cube.get_machines()) writeMachine(*machine, 2);
    line(4) << "<topologies>\n";
    line(4) << "</topologies>\n";
    line(2) << "</locations>\n";
}

void CubeWriter::writeMachine(const Machine& machine, int level) {
    line(2 * level) << "<machine locid=\"" << integerText(m_nextLocationId++) << "\">\n";
    element(2 * level + 2, "name", machine.get_name());
    for (const Node* node : machine.get_nodes()) writeNode(*node, level + 1);
    line(2 * level) << "</machine>\n";
}

void CubeWriter::writeNode(const Node& node, int level) {
    line(2 * level) << "<node locid=\"" << integerText(m_nextLocationId++) << "\">\n";
    element(2 * level + 2, "name", node.get_name());
    for (const Process* process : node.get_processes()) writeProcess(*process, level + 1);
    line(2 * level) << "</node>\n";
}

void CubeWriter::writeProcess(const Process& process, int level) {
    line(2 * level) << "<process locid=\"" << integerText(m_nextLocationId++) << "\">\n";
    element(2 * level + 2, "name", process.get_name());
    numberElement(2 * level + 2, "rank", process.get_rank());
    for (const Thread* thread : process.get_threads()) writeThread(*thread, level + 1);
    line(2 * level) << "</process>\n";
}

void CubeWriter::writeThread(const Thread& thread, int level) {
    // Threads are reached in location-id order, which is the order of the
    // severity columns.
    m_threadColumns.push_back(&thread);
    line(2 * level) << "<thread locid=\"" << integerText(m_nextLocationId++) << "\">\n";
    element(2 * level + 2, "name", thread.get_name());
    numberElement(2 * level + 2, "rank", thread.get_rank());
    line(2 * level) << "</thread>\n";
}

void CubeWriter::writeSeverities() {
    if (m_threadColumns.size() != m_cube.get_threads().size()) {
        std::cerr << "Error: write a row of severities in loc-id order!" << std::endl;
    }
    line(2) << "<severity>\n";
    // Matrices and rows follow definition order, not id order.
    for (const Metric* metric : m_cube.get_metrics()) {
        const long long metricId = m_metricIds.at(metric);
        if (metricId < 0) continue;
        line(4) << "<matrix metricId=\"" << integerText(metricId) << "\">\n";
        for (const Cnode* cnode : m_cube.get_cnodes()) {
            line(6) << "<row cnodeId=\"" << integerText(m_cnodeIds.at(cnode)) << "\">\n";
            const Cube::SeverityRow* row = m_cube.find_sev_row(metric, cnode);
            for (const Thread* thread : m_threadColumns) {
                Cube::SeverityRow::const_iterator value;
                if (row != nullptr && (value = row->find(thread)) != row->end()) {
                    m_os << severityText(value->second) << '\n';
                } else {
                    m_os << "0\n";
                }
            }
            line(6) << "</row>\n";
        }
        line(4) << "</matrix>\n";
    }
    line(2) << "</severity>\n";
}

}  // namespace cube
