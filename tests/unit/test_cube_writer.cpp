// The CUBE 2.0 model and its XML writer. The golden documents are built the
// way the CUBE log builds its model: the same definitions in the same order,
// found again through template trees under the log's own ids.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <locale>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Cube.h"
#include "MPO_TemplateTree.h"

using namespace cube;
using MPO::MPO_TemplateTree;

namespace {

// Writes the model through its stream operator with default formatting. It takes the model as
// const, so two results can be compared to see whether something in between changed the document.
std::string written(const Cube& model) {
    std::ostringstream os;
    os << model;
    return os.str();
}

// Finds the file next to this source: "tests/unit/test_cube_writer.cpp" and "a.cube" give
// "tests/unit/golden/a.cube". Without a slash in __FILE__ the search result plus 1 wraps to 0,
// which leaves "golden/a.cube". Binary mode keeps the line ends as they are. An unreadable file
// yields an empty string, so the comparison fails too.
std::string golden(const std::string& name) {
    const std::string here = __FILE__;
    const std::string path = here.substr(0, here.find_last_of('/') + 1) + "golden/" + name;
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << "cannot read " << path;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The lines between the first line that equals `from` and the next that
// equals `to`.
std::vector<std::string> linesBetween(const std::string& doc, const std::string& from, const std::string& to) {
    std::istringstream in(doc);
    std::vector<std::string> lines;
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (!inside) {
            // Lines have to match whole, with their indentation. Neither boundary line is
            // returned. Without a `from` line the result is empty, and without a `to` line it runs
            // to the end of the document.
            inside = line == from;
        } else if (line == to) {
            break;
        } else {
            lines.push_back(line);
        }
    }
    return lines;
}

// The log's fixed tree nodes: -k held as a 32-bit pattern in 64 bits.
constexpr std::uint64_t fixedId(int k) { return static_cast<std::uint32_t>(-k); }
// fixedId(1) is 4294967295 and fixedId(5) is 4294967291. Going through 32 bits leaves the upper
// half zero; widening -1 directly would set all 64 bits and give a different key.
const std::uint64_t MESSAGES = fixedId(1), INFOS = fixedId(2), WARNINGS = fixedId(3), ERRORS = fixedId(4),
                    NOTES = fixedId(5);
// These repeat numbers of the metric ids, for example CALL_ROOT equals MESSAGES. They do not
// clash, because metrics are searched in one tree and regions and call nodes in two others.
const std::uint64_t CALL_ROOT = fixedId(1), UNKNOWN_LOCATION = fixedId(2), NOTE_TEXT = fixedId(3),
                    INFO_TEXT = fixedId(4), ERROR_TEXT = fixedId(5), WARNING_TEXT = fixedId(6);

// The model as the CUBE log holds it: what it defines when it is built, and
// the lookups by which it records one message.
struct LogModel {
    // The order of the definitions is part of the result: ids, rows and threads in the document
    // follow from it, so moving a definition changes the golden text. Parents come before children
    // because a definition takes a pointer to its parent.
    explicit LogModel(int ranks) {
        model.def_attr("@desc", "TEPLAX Cube-Tracefile");
        model.def_attr("@date", "Thu Jan  1 00:00:00 1970.\n");

        const Metric* root = model.def_met(
            "Messages", "occ", "ZERO", "file:./TEPLAX_HTML/PerformanceRoot.html",
            "This is the root node of the Messages Tree. To get a log of all the messages during logging use the "
            "referenced HTML file.",
            nullptr);
        metrics.reset(new MPO_TemplateTree<const Metric*>(root, MESSAGES));
        // Notes stand before Errors here although their fixed ids are the other way round. It is
        // this order that gives Notes the written id 3 and Errors 4.
        const struct {
            std::uint64_t id;
            const char* name;
            const char* page;
            const char* what;
        } types[] = {{INFOS, "Infos", "PerformanceInfos", "Infomessages"},
                     {WARNINGS, "Warnings", "PerformanceWarnings", "Warnings"},
                     {NOTES, "Notes", "PerformanceNotes", "Notes"},
                     {ERRORS, "Errors", "PerformanceErrors", "Errors"}};
        // Defines each type metric in the model and files it in the tree under its fixed id, which
        // is how later code finds it again.
        for (const auto& t : types) {
            metrics->addChild(model.def_met(t.name, "occ", "ZERO", std::string("file:./TEPLAX_HTML/") + t.page + ".html",
                                            std::string("This is the node for all the ") + t.what +
                                                ". To get a log of all these messages use the referenced HTML file.",
                                            root),
                              t.id);
        }

        module = model.def_module("TEPLAX");
        const Region* callTree = model.def_region("CallTree", 0, 0, "", "This is the root of the Calltree.", module);
        const Region* unknown = model.def_region(
            "Unknown Location", 0, 0, "",
            "If TEPLAX couldn`t get information about linenumber and sourcefile for a call it will be listed here.",
            module);
        // The root has to exist first, since the tree is built around it. "Unknown Location" is
        // added before the text loop, which searches for it and uses the result without a check.
        regions.reset(new MPO_TemplateTree<const Region*>(callTree, CALL_ROOT));
        regions->addChild(unknown, UNKNOWN_LOCATION);
        // One table serves two loops, the regions here and their call nodes further down, so both
        // trees hold the same ids at the same places.
        const struct {
            std::uint64_t id;
            const char* name;
            const char* page;
            const char* what;
        } texts[] = {{NOTE_TEXT, "Notes", "UnkownLocationNotes", "notes"},
                     {INFO_TEXT, "Info Textmessages", "UnkownLocationInfos", "infos"},
                     {WARNING_TEXT, "Warning Textmessages", "UnkownLocationWarnings", "warnings"},
                     {ERROR_TEXT, "Error Textmessages", "UnkownLocationErrors", "errors"}};
        for (const auto& t : texts) {
            regions->searchId(UNKNOWN_LOCATION)
                ->addChild(model.def_region(t.name, 0, 0, std::string("file:./TEPLAX_HTML/") + t.page + ".html",
                                            std::string("The URL of this node contains all the ") + t.what +
                                                " that couldn`t be assigned to another location.",
                                            module),
                           t.id);
        }
        // Call nodes come after the regions, because each one takes a region as the place it
        // stands for.
        const Cnode* callRoot = model.def_cnode(callTree, nullptr);
        calls.reset(new MPO_TemplateTree<const Cnode*>(callRoot, CALL_ROOT));
        calls->addChild(model.def_cnode(unknown, callRoot), UNKNOWN_LOCATION);
        // Looks up the region by the shared id and gives its call node the same id, so one number
        // leads to both.
        for (const auto& t : texts) {
            calls->searchId(UNKNOWN_LOCATION)
                ->addChild(model.def_cnode(regions->searchId(t.id)->getAssociatedObject(), cnode(UNKNOWN_LOCATION)),
                           t.id);
        }

        const Machine* machine = model.def_mach("MPI-Enviroment");
        const Node* node = model.def_node("MPI-Processes", machine);
        // Sized before the loop so that threads[r] exists. Thread 0 is defined for each rank at
        // once; other threads appear when they first send a message.
        threads.resize(ranks);
        for (int r = 0; r < ranks; ++r) {
            processes.push_back(model.def_proc("rank " + std::to_string(r), r, node));
            threads[r][0] = model.def_thrd("Thread 0", 0, processes.back());
        }

        // Writes a zero for each type metric and each rank at "Unknown Location", so these cells
        // exist before the first message is counted.
        for (std::uint64_t m : {MESSAGES, INFOS, WARNINGS, NOTES, ERRORS}) {
            for (int r = 0; r < ranks; ++r) model.set_sev(metric(m), cnode(UNKNOWN_LOCATION), threads[r][0], 0);
        }
        model.def_mirror("file:///usr/local/share/doc/teplax-1.0/");
    }

    // Both lookups use the search result without a check, so the id has to be in the tree already.
    // Callers define the metric or call node first.
    const Metric* metric(std::uint64_t id) { return metrics->searchId(id)->getAssociatedObject(); }
    const Cnode* cnode(std::uint64_t id) { return calls->searchId(id)->getAssociatedObject(); }

    // The metric of an error code under its type metric, defined on first use.
    void codeMetric(std::uint64_t id, std::uint64_t parent, const std::string& catalogueText,
                    const std::string& standardPage) {
        // The search covers the whole tree below the root, so a code that came up before is found
        // under its type and is not defined a second time.
        if (metrics->searchId(id) != nullptr) return;
        metrics->searchId(parent)->addChild(
            model.def_met(catalogueText, "occ", "ZERO", "@mirror@" + standardPage,
                          "This is a MPI-Error. A reference to the MPI-Standard describing the problem can be found "
                          "via the Online Description link.",
                          metric(parent)),
            id);
    }

    // The call node of a call, defined on first use: under the node of its
    // source file (fileId above 0, defined on first use too) or under
    // "Unknown Location".
    const Cnode* callNode(std::uint64_t id, std::uint64_t fileId, const std::string& baseName,
                          const std::string& regionName, const std::string& page) {
        std::uint64_t parent = UNKNOWN_LOCATION;
        if (fileId != 0) {
            parent = fileId;
            // File id 1 is a source file: its region and its call node are created together, under
            // the same id and directly below the roots of their trees.
            if (calls->searchId(fileId) == nullptr) {
                const Region* file = model.def_region(baseName, 0, 0, "",
                                                      "This node contains all the MPI-Calls made in this Sourcefile.",
                                                      module);
                regions->addChild(file, fileId);
                calls->addChild(model.def_cnode(file, cnode(CALL_ROOT)), fileId);
            }
        }
        // The search starts at the parent, not at the root, so only calls under this file or under
        // "Unknown Location" are considered. A hit ends here and no second region is defined.
        if (MPO_TemplateTree<const Cnode*>* known = calls->searchId(parent)->searchId(id)) {
            return known->getAssociatedObject();
        }
        const Region* region = model.def_region(
            regionName, 0, 0, "file:./" + page,
            "This is a MPI-Call. Further information about its Actions are available via the Online Reference link.",
            module);
        // The region is entered first, then the call node that refers to it. Both get the call's
        // id below the same parent id.
        regions->searchId(parent)->addChild(region, id);
        calls->searchId(parent)->addChild(model.def_cnode(region, cnode(parent)), id);
        return cnode(id);
    }

    // One message counted on the given metrics; a message of the server
    // (rank -1) counts on every thread of every rank.
    void count(const Cnode* at, int rank, int thread, std::initializer_list<std::uint64_t> on) {
        // Collects the receiving threads first and then counts on them. For the server these are
        // the threads known at this moment, so a thread defined later does not get earlier server
        // messages.
        std::vector<const Thread*> senders;
        if (rank < 0) {
            for (auto& byRank : threads) {
                for (auto& t : byRank) senders.push_back(t.second);
            }
        } else {
            // Tests with count(), because operator[] would store a null pointer for a new thread
            // number. The thread is defined under its rank's process, which is found by using the
            // rank as index.
            if (threads[rank].count(thread) == 0) {
                threads[rank][thread] = model.def_thrd("Thread " + std::to_string(thread), thread, processes[rank]);
            }
            senders.push_back(threads[rank][thread]);
        }
        // Adds 1 to the listed metrics only. Nothing is passed up to parents here, so callers name
        // the type metric and MESSAGES themselves.
        for (const Thread* t : senders) {
            for (std::uint64_t m : on) model.add_sev(metric(m), at, t, 1);
        }
    }

    // The entities live in the model, and the trees and vectors below hold plain pointers to them.
    // Being declared first, the model is destroyed last.
    Cube model;
    std::unique_ptr<MPO_TemplateTree<const Metric*>> metrics;
    std::unique_ptr<MPO_TemplateTree<const Region*>> regions;
    std::unique_ptr<MPO_TemplateTree<const Cnode*>> calls;
    const Module* module = nullptr;
    // Indexed by rank, like the outer vector of threads; the inner map goes by thread number.
    std::vector<const Process*> processes;
    std::vector<std::map<int, const Thread*>> threads;
};

TEST(CubeWriter, EmptyModel) {
    Cube empty;
    // The five sections and the empty mirror and topology lists are written even when there is
    // nothing to put in them.
    EXPECT_EQ(written(empty),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "\n"
              "<cube version=\"2.0\">\n"
              "  <doc>\n"
              "    <mirrors>\n"
              "    </mirrors>\n"
              "  </doc>\n"
              "  <behavior>\n"
              "  </behavior>\n"
              "  <program>\n"
              "  </program>\n"
              "  <locations>\n"
              "    <topologies>\n"
              "    </topologies>\n"
              "  </locations>\n"
              "  <severity>\n"
              "  </severity>\n"
              "</cube>\n");
}

TEST(CubeWriter, GoldenDocumentsOfTheLog) {
    LogModel log(2);
    // Compares the model before any message, so an error in the initial definitions shows apart
    // from errors in counting.
    EXPECT_EQ(written(log.model), golden("cube_fresh_log.cube"));

    // The server's settings report: an Information without a call.
    log.count(log.cnode(INFO_TEXT), -1, 0, {INFOS, MESSAGES});
    // MPI_Send (call id 96) at line 25 of src/app, twice: 96 | 25 << 9.
    for (int i = 0; i < 2; ++i) {
        // 25 << 9 is 12800, and with 96 that makes 12896. The first pass defines the file node and
        // the call node, the second finds them again, so the cell for rank 0 reaches 2.
        log.count(log.callNode(12896, 1, "app", "MPI_Send@line: 25", "TEPLAX_HTML/MPI_Call_Nr12896_app.html"), 0, 0,
                  {NOTES, MESSAGES});
    }
    // MPI_Recv (call id 86) of rank 1 without a location: 86 | 0x10000000.
    log.count(log.callNode(268435542, 0, "", "MPI_Recv", "TEPLAX_HTML/MPI_Call_Nr268435542.html"), 1, 0,
              {NOTES, MESSAGES});
    // A Warning with code 95 from thread 3 of rank 0 at the same MPI_Send.
    log.codeMetric(95 + 536870912, WARNINGS, "WARNING - Request is MPI_REQUEST_NULL!\n",
                   "/MPI-STANDARD/teplax_err/node96.html");
    // The call node is already known from the MPI_Send messages. What is new is thread 3, which
    // this message defines.
    log.count(log.callNode(12896, 1, "app", "MPI_Send@line: 25", "TEPLAX_HTML/MPI_Call_Nr12896_app.html"), 0, 3,
              {95 + 536870912, WARNINGS, MESSAGES});
    // The deadlock report: an Error with code 112 from the server, text only.
    log.codeMetric(1073741936, ERRORS, "WARNING - A Deadlock might have appeared !\n",
                   "/MPI-STANDARD/teplax_err/node113.html");
    // By now three threads exist, 0 and 3 of rank 0 and 0 of rank 1, so this report counts three
    // times. Moved ahead of the previous message it would count twice.
    log.count(log.cnode(ERROR_TEXT), -1, 0, {1073741936, ERRORS, MESSAGES});

    const std::string doc = written(log.model);
    EXPECT_EQ(doc, golden("cube_after_messages.cube"));
    EXPECT_EQ(written(log.model), doc) << "writing changed the model";
}

TEST(CubeWriter, IdsAreRenumberedAtEachWrite) {
    LogModel log(1);
    const std::string before = written(log.model);
    // Ids before the change, to set against those after it: Messages 0, Infos 1, Warnings 2, Notes
    // 3 and Errors 4.
    EXPECT_NE(before.find("    <metric id=\"0\">\n      <name>Messages</name>\n"), std::string::npos);
    EXPECT_NE(before.find("      <metric id=\"3\">\n        <name>Notes</name>\n"), std::string::npos);
    EXPECT_NE(before.find("      <metric id=\"4\">\n        <name>Errors</name>\n"), std::string::npos);

    // Defined under Warnings after Notes and Errors: takes an id between them
    // in pre-order, while its matrix comes last, in definition order.
    log.codeMetric(536870912 + 4, WARNINGS, "WARNING - Blocklength is zero!\n", "/MPI-STANDARD/teplax_err/node5.html");
    // A file node and its call, then a call without location: the latter,
    // defined last under the root's first child, gets a low id in pre-order
    // but the last row, in definition order.
    log.callNode(12896, 1, "app", "MPI_Send@line: 25", "TEPLAX_HTML/MPI_Call_Nr12896_app.html");
    // 268435552 is 268435456 plus 96, so this is MPI_Send again, now without a location.
    log.callNode(268435552, 0, "", "MPI_Send", "TEPLAX_HTML/MPI_Call_Nr268435552.html");
    const std::string after = written(log.model);
    // The new metric is the child of Warnings, which has id 2, so it takes 3 and pushes Notes to 4
    // and Errors to 5.
    EXPECT_NE(after.find("        <metric id=\"3\">\n          <name>WARNING - Blocklength is zero!\n</name>\n"),
              std::string::npos);
    EXPECT_NE(after.find("      <metric id=\"4\">\n        <name>Notes</name>\n"), std::string::npos);
    EXPECT_NE(after.find("      <metric id=\"5\">\n        <name>Errors</name>\n"), std::string::npos);

    std::vector<std::string> matrices, rows, cnodes;
    std::istringstream in(after);
    for (std::string line; std::getline(in, line);) {
        // Removes the indentation so that the prefixes match at any depth. For a blank line the
        // search finds nothing and the whole line is erased.
        line.erase(0, line.find_first_not_of(' '));
        if (line.compare(0, 7, "<matrix") == 0) matrices.push_back(line);
        // Rows are collected while only the first matrix has been seen; the later matrices would
        // repeat the same list.
        if (line.compare(0, 4, "<row") == 0 && matrices.size() == 1) rows.push_back(line);
        if (line.compare(0, 6, "<cnode") == 0) cnodes.push_back(line);
    }
    std::vector<std::string> expectedMatrices, expectedRows, expectedCnodes;
    // In order of definition: Messages, Infos, Warnings, Notes, Errors and then the new metric,
    // whose pre-order id is 3.
    for (int id : {0, 1, 2, 4, 5, 3}) expectedMatrices.push_back("<matrix metricId=\"" + std::to_string(id) + "\">");
    // Ids 0 to 5 are the nodes of the fresh log. The file node and its call, 7 and 8, were defined
    // before the call without a location, which has id 6.
    for (int id : {0, 1, 2, 3, 4, 5, 7, 8, 6}) expectedRows.push_back("<row cnodeId=\"" + std::to_string(id) + "\">");
    // Call node ids in pre-order, call sites in definition order.
    const int sites[] = {0, 1, 2, 3, 4, 5, 8, 6, 7};
    for (int id = 0; id < 9; ++id) {
        expectedCnodes.push_back("<cnode id=\"" + std::to_string(id) + "\" csiteId=\"" + std::to_string(sites[id]) +
                                 "\">");
    }
    EXPECT_EQ(matrices, expectedMatrices);
    EXPECT_EQ(rows, expectedRows);
    EXPECT_EQ(cnodes, expectedCnodes);
}

TEST(CubeWriter, SmallModelDocument) {
    // Covers what the log's own models never show: "VOID" and empty val
    // strings, two modules, wide region lines, deeper call trees and a model
    // without system tree.
    Cube c;
    const Metric* time = c.def_met("Time", "sec", "VOID", "u0", "d0", nullptr);
    c.def_met("Visits", "occ", "", "u1", "d1", nullptr);
    // Defined last but placed under Time, so it takes id 1 and Visits gets 2.
    c.def_met("Idle", "sec", "VOID", "u2", "d2", time);
    const Module* a = c.def_module("A");
    const Module* b = c.def_module("B");
    // Region lines are written as signed 32-bit numbers: of 0x100000005 the lower half, 5,
    // remains, and 0xFFFFFFFF for the next region comes out as -1.
    const Region* main = c.def_region("main", 0x100000005LL, -1, "", "", a);
    const Region* lib = c.def_region("lib", 1, 0xFFFFFFFFLL, "", "", b);
    const Cnode* rootMain = c.def_cnode(main, nullptr);
    // A call site takes the module of the region from which its parent is
    // called; root call nodes are called from a region of the first root's
    // module.
    c.def_cnode(lib, c.def_cnode(lib, rootMain));
    // A second root. The call node added to the first root after it gets id 3 in pre-order, which
    // moves this root to 4.
    const Cnode* rootLib = c.def_cnode(lib, nullptr);
    c.def_cnode(main, c.def_cnode(lib, rootLib));
    c.def_cnode(lib, rootMain);

    std::string rows;
    // The rows follow the order of definition, which is why id 3 stands last. They are empty
    // because the model has no threads and a row holds one line per thread.
    for (int id : {0, 1, 2, 4, 5, 6, 3}) rows += "      <row cnodeId=\"" + std::to_string(id) + "\">\n      </row>\n";
    std::string sites;
    // Site 5 is main under the second lib node. That node is called from lib in module B, so the
    // entry is module 1, callee 0. Site 4 hangs below the second root and takes the first root's
    // module, 0. Sites 0 and 3 are the roots themselves and show the modules of their own regions.
    const struct {
        int mod;
        int callee;
    } csites[] = {{0, 0}, {0, 1}, {0, 1}, {1, 1}, {0, 1}, {1, 0}, {0, 1}};
    for (int i = 0; i < 7; ++i) {
        sites += "    <csite id=\"" + std::to_string(i) + "\">\n      <line>-1</line>\n      <mod>" +
                 std::to_string(csites[i].mod) + "</mod>\n      <callee>" + std::to_string(csites[i].callee) +
                 "</callee>\n    </csite>\n";
    }
    // The generated sites and rows are spliced into the literal text. There are matrices for the
    // two root metrics, 0 and 2, but none for Idle, which has the value "VOID" and a parent.
    EXPECT_EQ(written(c), R"(<?xml version="1.0" encoding="UTF-8"?>

<cube version="2.0">
  <doc>
    <mirrors>
    </mirrors>
  </doc>
  <behavior>
    <metric id="0">
      <name>Time</name>
      <uom>sec</uom>
      <val>VOID</val>
      <url>u0</url>
      <descr><![CDATA[d0]]></descr>
      <metric id="1">
        <name>Idle</name>
        <uom>sec</uom>
        <val>VOID</val>
        <url>u2</url>
        <descr><![CDATA[d2]]></descr>
      </metric>
    </metric>
    <metric id="2">
      <name>Visits</name>
      <uom>occ</uom>
      <url>u1</url>
      <descr><![CDATA[d1]]></descr>
    </metric>
  </behavior>
  <program>
    <module id="0">
      <name>A</name>
    </module>
    <module id="1">
      <name>B</name>
    </module>
    <region id="0">
      <name><![CDATA[main]]></name>
      <mod>0</mod>
      <begin>5</begin>
      <end>-1</end>
      <url></url>
      <descr><![CDATA[]]></descr>
    </region>
    <region id="1">
      <name><![CDATA[lib]]></name>
      <mod>1</mod>
      <begin>1</begin>
      <end>-1</end>
      <url></url>
      <descr><![CDATA[]]></descr>
    </region>
)" + sites + R"(    <cnode id="0" csiteId="0">
      <cnode id="1" csiteId="1">
        <cnode id="2" csiteId="2">
        </cnode>
      </cnode>
      <cnode id="3" csiteId="6">
      </cnode>
    </cnode>
    <cnode id="4" csiteId="3">
      <cnode id="5" csiteId="4">
        <cnode id="6" csiteId="5">
        </cnode>
      </cnode>
    </cnode>
  </program>
  <locations>
    <topologies>
    </topologies>
  </locations>
  <severity>
    <matrix metricId="0">
)" + rows + R"(    </matrix>
    <matrix metricId="2">
)" + rows + R"(    </matrix>
  </severity>
</cube>
)");
}

// A model of one metric and one call node with a thread per severity.
struct SeverityModel {
    // The nested calls build the chain from the inside out, module, region, call node and then
    // machine, node, process. No thread exists yet, so the row is empty at first.
    SeverityModel() {
        metric = model.def_met("m", "occ", "ZERO", "", "", nullptr);
        cnode = model.def_cnode(model.def_region("r", 0, 0, "", "", model.def_module("M")), nullptr);
        process = model.def_proc("rank 0", 0, model.def_node("n", model.def_mach("m")));
    }
    // Not a lookup: each call defines another thread, which adds one more value to the row. Keep
    // the result to reach the same cell again.
    const Thread* thread() { return model.def_thrd("t", 0, process); }
    // Takes the values of the only row from a fresh document, one line per thread in the order in
    // which the threads were defined.
    std::vector<std::string> row() { return linesBetween(written(model), "      <row cnodeId=\"0\">", "      </row>"); }

    Cube model;
    const Metric* metric;
    const Cnode* cnode;
    const Process* process;
};

TEST(CubeWriter, SeveritiesPrintAsAStreamAtTwelveDigits) {
    enum Kind { UNSET, SET, ADDED_TWICE };
    const struct {
        Kind kind;
        double value;
        const char* text;
    } cases[] = {
        {UNSET, 0, "0"},
        {SET, 0, "0"},
        {SET, 3, "3"},
        {ADDED_TWICE, 1.25, "2.5"},
        {SET, -1, "-1"},
        {SET, 1.0 / 3, "0.333333333333"},
        {SET, 0.1 + 0.2, "0.3"},
        {SET, 1234567.125, "1234567.125"},
        {SET, 999999999999, "999999999999"},
        {SET, 1e12, "1e+12"},
        {SET, 0.0001, "0.0001"},
        {SET, 0.00001, "1e-05"},
    };
    SeverityModel m;
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        // Each case has its own thread, so one document shows the cases as consecutive lines of a
        // single row.
        const Thread* t = m.thread();
        if (c.kind == SET) m.model.set_sev(m.metric, m.cnode, t, c.value);
        if (c.kind == ADDED_TWICE) {
            m.model.add_sev(m.metric, m.cnode, t, c.value);
            m.model.add_sev(m.metric, m.cnode, t, c.value);
        }
        expected.push_back(c.text);
        if (c.kind != UNSET) {
            // The form is the one a plain stream gives at precision 12.
            std::ostringstream plain;
            plain.precision(12);
            plain << m.model.get_sev(m.metric, m.cnode, t);
            EXPECT_EQ(plain.str(), c.text);
        }
    }
    // Comes after the loop, because the row is complete only when each case has added its thread.
    EXPECT_EQ(m.row(), expected);
}

TEST(CubeWriter, DocumentDoesNotDependOnTheStreamsFormatting) {
    SeverityModel m;
    m.model.set_sev(m.metric, m.cnode, m.thread(), 1234567.5);
    m.model.set_sev(m.metric, m.cnode, m.thread(), 1e-7);
    // Numbers of four digits and more are needed, since the grouping below starts at the
    // thousands: a stream with these settings would turn 1234 into 1.234.
    m.model.def_proc("rank 1234", 1234, m.process->get_node());
    m.model.def_region("wide", 1234567, -1234567, "", "", m.model.get_modules()[0]);

    // A locale with a decimal comma and with points between groups of three digits; "\3" is the
    // group size as a character value.
    struct Dotted : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    std::ostringstream odd;
    // The locale takes over the facet and deletes it, so the plain new needs no matching delete.
    odd.imbue(std::locale(std::locale::classic(), new Dotted));
    odd << std::fixed << std::showpos << std::uppercase << std::showpoint;
    odd.precision(3);
    odd << m.model;
    const std::string plain = written(m.model);
    EXPECT_EQ(odd.str(), plain);
    // The stream had precision 3 before. Writing leaves it at 12, so the caller's precision is not
    // restored.
    EXPECT_EQ(odd.precision(), 12);
    EXPECT_NE(plain.find("\n1234567.5\n1e-07\n"), std::string::npos);
    EXPECT_NE(plain.find("<begin>1234567</begin>\n      <end>-1234567</end>"), std::string::npos);
}

TEST(CubeWriter, ValuesCannotBreakTheDocument) {
    Cube c;
    // Defined before "@date" but written after it, because the attributes are kept in a map sorted
    // by key.
    c.def_attr("k<&>", "\"v'");
    c.def_attr("@date", "Thu Jan  1 00:00:00 1970.\n");
    c.def_mirror("http://host/?a=1&b=2");
    // A CDATA section ends at the first "]]>". The writer therefore splits that sequence over two
    // sections, so that a reader joining them gets the text unchanged.
    c.def_met("a<b>\n", "\"u\"", "'v'", "u&", "<x> ]]> y", nullptr);
    const Module* mod = c.def_module("m&");
    // Region names and descriptions go into CDATA, where "&amp;" must not be escaped again. The
    // URL is ordinary element text, so its ">" becomes "&gt;".
    c.def_cnode(c.def_region("<b>&amp;", 0, 0, "r>", "]]>]]>", mod), nullptr);
    const Node* node = c.def_node("n'", c.def_mach("m\""));
    c.def_thrd("t&t", 0, c.def_proc("p<", 0, node));
    const std::string doc = written(c);
    const char* fragments[] = {
        // A line break stays in the value, even in an attribute.
        "  <attr key=\"@date\" value=\"Thu Jan  1 00:00:00 1970.\n\"/>\n"
        "  <attr key=\"k&lt;&amp;&gt;\" value=\"&quot;v&apos;\"/>\n",
        "<murl>http://host/?a=1&amp;b=2</murl>",
        "<name>a&lt;b&gt;\n</name>",
        "<uom>&quot;u&quot;</uom>",
        "<val>&apos;v&apos;</val>",
        "<url>u&amp;</url>",
        "<descr><![CDATA[<x> ]]]]><![CDATA[> y]]></descr>",
        "<name>m&amp;</name>",
        // Markup inside a CDATA section is left as it is.
        "<name><![CDATA[<b>&amp;]]></name>",
        "<url>r&gt;</url>",
        "<descr><![CDATA[]]]]><![CDATA[>]]]]><![CDATA[>]]></descr>",
        "<name>m&quot;</name>",
        "<name>n&apos;</name>",
        "<name>p&lt;</name>",
        "<name>t&amp;t</name>",
    };
    // Looks for fragments instead of comparing the whole document, so only the values with special
    // characters are pinned down here.
    for (const char* fragment : fragments) EXPECT_NE(doc.find(fragment), std::string::npos) << fragment;
}

TEST(CubeModel, RefusesEntitiesOfOtherModels) {
    // Both models get entities of the same names and shape. A check by name or number would accept
    // the wrong one; only the identity of the object tells them apart.
    Cube mine, other;
    const Metric* metric = other.def_met("m", "", "", "", "", nullptr);
    const Module* module = other.def_module("M");
    const Region* region = other.def_region("r", 0, 0, "", "", module);
    const Cnode* cnode = other.def_cnode(region, nullptr);
    const Machine* machine = other.def_mach("m");
    const Node* node = other.def_node("n", machine);
    const Process* process = other.def_proc("p", 0, node);
    const Thread* thread = other.def_thrd("t", 0, process);
    // Entities of the right model for the operations that need several.
    const Metric* myMetric = mine.def_met("m", "", "", "", "", nullptr);
    const Cnode* myCnode = mine.def_cnode(mine.def_region("r", 0, 0, "", "", mine.def_module("M")), nullptr);
    const Thread* myThread = mine.def_thrd("t", 0, mine.def_proc("p", 0, mine.def_node("n", mine.def_mach("m"))));

    // In each case a single argument is foreign or null and the others are valid, so the exception
    // can only come from that one. A null parent is allowed for metrics and call nodes, but a null
    // module or callee is not.
    const struct {
        const char* what;
        std::function<void()> define;
    } cases[] = {
        {"metric parent", [&] { mine.def_met("x", "", "", "", "", metric); }},
        {"region module", [&] { mine.def_region("x", 0, 0, "", "", module); }},
        {"null region module", [&] { mine.def_region("x", 0, 0, "", "", nullptr); }},
        {"callee", [&] { mine.def_cnode(region, nullptr); }},
        {"null callee", [&] { mine.def_cnode(nullptr, myCnode); }},
        {"cnode parent", [&] { mine.def_cnode(myCnode->get_callee(), cnode); }},
        {"node machine", [&] { mine.def_node("x", machine); }},
        {"process node", [&] { mine.def_proc("x", 0, node); }},
        {"thread process", [&] { mine.def_thrd("x", 0, process); }},
        {"severity metric", [&] { mine.add_sev(metric, myCnode, myThread, 1); }},
        {"severity cnode", [&] { mine.set_sev(myMetric, cnode, myThread, 1); }},
        {"severity thread", [&] { mine.add_sev(myMetric, myCnode, thread, 1); }},
    };
    // Taken before the refused calls. Equal documents afterwards mean that the arguments are
    // checked before anything is stored.
    const std::string before = written(mine);
    for (const auto& c : cases) EXPECT_THROW(c.define(), std::invalid_argument) << c.what;
    EXPECT_EQ(written(mine), before) << "a refused definition left a trace";
}

TEST(CubeModel, AttributesAndSeveritiesKeepTheLastWord) {
    SeverityModel m;
    m.model.def_attr("key", "first");
    // A repeated key replaces the value, and no second attribute is written.
    m.model.def_attr("key", "second");
    EXPECT_EQ(m.model.get_attrs(), (std::map<std::string, std::string>{{"key", "second"}}));

    const Thread* t = m.thread();
    // Reading a cell that was never set gives 0 and must not create its row; the next line relies
    // on this order to show it.
    EXPECT_EQ(m.model.get_sev(m.metric, m.cnode, t), 0);
    EXPECT_EQ(m.model.find_sev_row(m.metric, m.cnode), nullptr);
    // The steps run 2, then 5, then 6: setting discards what was added before, and adding goes on
    // from the value set.
    m.model.add_sev(m.metric, m.cnode, t, 2);
    m.model.set_sev(m.metric, m.cnode, t, 5);
    m.model.add_sev(m.metric, m.cnode, t, 1);
    EXPECT_EQ(m.model.get_sev(m.metric, m.cnode, t), 6);
    EXPECT_EQ(m.row(), (std::vector<std::string>{"6"}));
}

}  // namespace
