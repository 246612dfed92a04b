// The CUBE 2.0 XML writer.
#include "CubeWriter.h"

#include <array>
#include <charconv>
#include <iostream>

#include "mpo-safetext.h"

namespace cube {

namespace {

// Numbers are formatted here rather than by a stream, so that a locale or
// format flags left on the stream cannot change the document.
void appendInteger(std::string& out, long long value) {
    std::array<char, 24> text;
    auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    out.append(text.data(), result.ptr);
}

// The stream's default notation at 12 significant digits: no trailing zeros,
// scientific only for exponents below -4 or of 12 and more.
void appendSeverity(std::string& out, double value) {
    // Sign, 12 digits, point and a three-digit exponent fit many times over.
    std::array<char, 64> text;
    auto result = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::general, 12);
    out.append(text.data(), result.ptr);
}

// Text of the application (a file name, a call echo) may hold bytes that
// XML cannot carry; they are replaced, so that every reader can parse the
// document.
void appendSafe(std::string& out, const char* text, std::size_t size) {
    if (MPO::isXmlSafe(text, size)) {
        out.append(text, size);
    } else {
        MPO::appendXmlSafe(out, text, size);
    }
}

// Plain values may hold markup characters (a catalogue text, a file name);
// escaped, they cannot break the document. A line break stays as it is.
void appendPlain(std::string& out, const std::string& value) {
    std::string::size_type from = 0;
    for (;;) {
        std::string::size_type at = value.find_first_of("&<>\"'", from);
        if (at == std::string::npos) break;
        appendSafe(out, value.data() + from, at - from);
        switch (value[at]) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += "&apos;"; break;
        }
        from = at + 1;
    }
    appendSafe(out, value.data() + from, value.size() - from);
}

// Markup stays unchanged inside a CDATA section; only "]]>" would end it
// early, so the section is closed between "]]" and ">" and opened again.
void appendCdata(std::string& out, const std::string& text) {
    static const std::string END = "]]>";
    out += "<![CDATA[";
    std::string::size_type from = 0;
    for (;;) {
        std::string::size_type at = text.find(END, from);
        if (at == std::string::npos) break;
        appendSafe(out, text.data() + from, at - from);
        out += "]]]]><![CDATA[>";
        from = at + END.size();
    }
    appendSafe(out, text.data() + from, text.size() - from);
    out += "]]>";
}

}  // namespace

std::string document(const Cube& cube) {
    std::string out;
    CubeWriter(out, cube).write();
    return out;
}

std::ostream& operator<<(std::ostream& os, const Cube& cube) {
    const std::string text = document(cube);
    os.precision(12);
    return os.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void CubeWriter::line(int blanks) { m_out.append(static_cast<std::size_t>(blanks), ' '); }

void CubeWriter::number(long long value) { appendInteger(m_out, value); }

void CubeWriter::openTag(int blanks, const char* tag) {
    line(blanks);
    m_out += '<';
    m_out += tag;
    m_out += '>';
}

void CubeWriter::closeTag(const char* tag) {
    m_out += "</";
    m_out += tag;
    m_out += ">\n";
}

void CubeWriter::element(int blanks, const char* tag, const std::string& plain) {
    openTag(blanks, tag);
    appendPlain(m_out, plain);
    closeTag(tag);
}

void CubeWriter::cdataElement(int blanks, const char* tag, const std::string& text) {
    openTag(blanks, tag);
    appendCdata(m_out, text);
    closeTag(tag);
}

void CubeWriter::numberElement(int blanks, const char* tag, long long value) {
    openTag(blanks, tag);
    number(value);
    closeTag(tag);
}

void CubeWriter::write() {
    m_nextMetricId = m_nextCnodeId = m_nextLocationId = 0;
    m_metricIds.assign(m_cube.get_metrics().size(), 0);
    m_cnodeIds.assign(m_cube.get_cnodes().size(), 0);
    m_threadColumns.clear();

    m_out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n<cube version=\"2.0\">\n";
    writeAttributes();
    writeMirrors();
    line(2);
    m_out += "<behavior>\n";
    for (const Metric* root : m_cube.get_root_metrics()) writeMetric(*root, 2);
    line(2);
    m_out += "</behavior>\n";
    writeProgram();
    writeLocations();
    writeSeverities();
    m_out += "</cube>\n";
}

void CubeWriter::writeAttributes() {
    for (const auto& attr : m_cube.get_attrs()) {
        line(2);
        m_out += "<attr key=\"";
        appendPlain(m_out, attr.first);
        m_out += "\" value=\"";
        appendPlain(m_out, attr.second);
        m_out += "\"/>\n";
    }
}

void CubeWriter::writeMirrors() {
    line(2);
    m_out += "<doc>\n";
    line(4);
    m_out += "<mirrors>\n";
    for (const std::string& url : m_cube.get_mirrors()) element(6, "murl", url);
    line(4);
    m_out += "</mirrors>\n";
    line(2);
    m_out += "</doc>\n";
}

void CubeWriter::writeMetric(const Metric& metric, int level) {
    const long long id = m_nextMetricId++;
    // A "VOID" metric is named by its negated id in the severity section and
    // so gets no matrix (except the one with id 0).
    m_metricIds[metric.get_index()] = metric.get_val() == "VOID" ? -id : id;
    const int outer = 2 * level;
    const int inner = outer + 2;
    line(outer);
    m_out += "<metric id=\"";
    number(id);
    m_out += "\">\n";
    element(inner, "name", metric.get_name());
    element(inner, "uom", metric.get_uom());
    if (!metric.get_val().empty()) element(inner, "val", metric.get_val());
    element(inner, "url", metric.get_url());
    cdataElement(inner, "descr", metric.get_descr());
    for (const Metric* child : metric.get_children()) writeMetric(*child, level + 1);
    line(outer);
    m_out += "</metric>\n";
}

void CubeWriter::writeProgram() {
    line(2);
    m_out += "<program>\n";
    // Modules, regions and call sites are numbered in definition order, so
    // an entity's id is its place in its list.
    long long id = 0;
    for (const Module* module : m_cube.get_modules()) {
        line(4);
        m_out += "<module id=\"";
        number(id++);
        m_out += "\">\n";
        element(6, "name", module->get_name());
        line(4);
        m_out += "</module>\n";
    }
    id = 0;
    for (const Region* region : m_cube.get_regions()) {
        line(4);
        m_out += "<region id=\"";
        number(id++);
        m_out += "\">\n";
        cdataElement(6, "name", region->get_name());
        numberElement(6, "mod", static_cast<long long>(region->get_mod()->get_index()));
        numberElement(6, "begin", region->get_begin());
        numberElement(6, "end", region->get_end());
        element(6, "url", region->get_url());
        cdataElement(6, "descr", region->get_descr());
        line(4);
        m_out += "</region>\n";
    }
    id = 0;
    for (const Callsite* site : m_cube.get_callsites()) {
        line(4);
        m_out += "<csite id=\"";
        number(id++);
        m_out += "\">\n";
        numberElement(6, "line", site->get_line());
        numberElement(6, "mod", static_cast<long long>(site->get_mod()->get_index()));
        numberElement(6, "callee", static_cast<long long>(site->get_callee()->get_index()));
        line(4);
        m_out += "</csite>\n";
    }
    for (const Cnode* root : m_cube.get_root_cnodes()) writeCnode(*root, 2);
    line(2);
    m_out += "</program>\n";
}

void CubeWriter::writeCnode(const Cnode& cnode, int level) {
    const long long id = m_nextCnodeId++;
    m_cnodeIds[cnode.get_index()] = id;
    line(2 * level);
    m_out += "<cnode id=\"";
    number(id);
    m_out += "\" csiteId=\"";
    number(static_cast<long long>(cnode.get_callsite()->get_index()));
    m_out += "\">\n";
    for (const Cnode* child : cnode.get_children()) writeCnode(*child, level + 1);
    line(2 * level);
    m_out += "</cnode>\n";
}

void CubeWriter::writeLocations() {
    line(2);
    m_out += "<locations>\n";
    for (const Machine* machine : m_cube.get_machines()) writeMachine(*machine, 2);
    line(4);
    m_out += "<topologies>\n";
    line(4);
    m_out += "</topologies>\n";
    line(2);
    m_out += "</locations>\n";
}

void CubeWriter::writeMachine(const Machine& machine, int level) {
    line(2 * level);
    m_out += "<machine locid=\"";
    number(m_nextLocationId++);
    m_out += "\">\n";
    element(2 * level + 2, "name", machine.get_name());
    for (const Node* node : machine.get_nodes()) writeNode(*node, level + 1);
    line(2 * level);
    m_out += "</machine>\n";
}

void CubeWriter::writeNode(const Node& node, int level) {
    line(2 * level);
    m_out += "<node locid=\"";
    number(m_nextLocationId++);
    m_out += "\">\n";
    element(2 * level + 2, "name", node.get_name());
    for (const Process* process : node.get_processes()) writeProcess(*process, level + 1);
    line(2 * level);
    m_out += "</node>\n";
}

void CubeWriter::writeProcess(const Process& process, int level) {
    line(2 * level);
    m_out += "<process locid=\"";
    number(m_nextLocationId++);
    m_out += "\">\n";
    element(2 * level + 2, "name", process.get_name());
    numberElement(2 * level + 2, "rank", process.get_rank());
    for (const Thread* thread : process.get_threads()) writeThread(*thread, level + 1);
    line(2 * level);
    m_out += "</process>\n";
}

void CubeWriter::writeThread(const Thread& thread, int level) {
    // Threads are reached in location-id order, which is the order of the
    // severity columns.
    m_threadColumns.push_back(&thread);
    line(2 * level);
    m_out += "<thread locid=\"";
    number(m_nextLocationId++);
    m_out += "\">\n";
    element(2 * level + 2, "name", thread.get_name());
    numberElement(2 * level + 2, "rank", thread.get_rank());
    line(2 * level);
    m_out += "</thread>\n";
}

void CubeWriter::writeSeverities() {
    if (m_threadColumns.size() != m_cube.get_threads().size()) {
        std::cerr << "Error: write a row of severities in loc-id order!" << std::endl;
    }
    line(2);
    m_out += "<severity>\n";
    // A row that holds no value set: one "0" per thread column.
    std::string zeros;
    for (std::size_t i = 0; i < m_threadColumns.size(); ++i) zeros += "0\n";
    const std::vector<const Cnode*>& cnodes = m_cube.get_cnodes();
    std::vector<const Cube::SeverityRow*> rows;
    // Matrices and rows follow definition order, not id order.
    for (const Metric* metric : m_cube.get_metrics()) {
        const long long metricId = m_metricIds[metric->get_index()];
        if (metricId < 0) continue;
        // The rows of this metric that hold values, by call node.
        rows.assign(cnodes.size(), nullptr);
        if (const auto* matrix = m_cube.find_sev_matrix(metric)) {
            for (const auto& byCnode : *matrix) rows[byCnode.first->get_index()] = &byCnode.second;
        }
        line(4);
        m_out += "<matrix metricId=\"";
        number(metricId);
        m_out += "\">\n";
        for (const Cnode* cnode : cnodes) {
            line(6);
            m_out += "<row cnodeId=\"";
            number(m_cnodeIds[cnode->get_index()]);
            m_out += "\">\n";
            const Cube::SeverityRow* row = rows[cnode->get_index()];
            if (row == nullptr) {
                m_out += zeros;
            } else {
                for (const Thread* thread : m_threadColumns) {
                    const auto value = row->find(thread);
                    if (value != row->end()) {
                        appendSeverity(m_out, value->second);
                        m_out += '\n';
                    } else {
                        m_out += "0\n";
                    }
                }
            }
            line(6);
            m_out += "</row>\n";
        }
        line(4);
        m_out += "</matrix>\n";
    }
    line(2);
    m_out += "</severity>\n";
}

}  // namespace cube
