// The debug server's CUBE log, TeplaxLog.cube: every message is one
// occurrence of a metric (its type and error code) at a call node (its source
// file and call site) on a thread (its rank), and the whole document is
// rewritten at each flush.  Beside it the HTML pages of TEPLAX_HTML hold the
// messages themselves, one page per metric and per call site.
//
// The document is always whole on disk: it is written from start-up on, and
// each write replaces the file in one step.  A rewrite costs time in
// proportion to the document, so the rewrites that Errors ask for are
// spread: an Error rewrites at once while the document is small or the last
// rewrite lies well back, else at the end of a later pass or while the
// server waits.  The Error's rows are in its pages before it is
// acknowledged either way, and everything is brought up to date before a
// client ends the job with MPI_Abort.  Only a few pages hold an open file
// at a time, whatever the number of call sites.
#ifndef MPO_LOGCUBE_H
#define MPO_LOGCUBE_H

#include <chrono>
#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "Cube.h"
#include "MPO_LogFile.h"
#include "MPO_TemplateTree.h"
#include "mpo_interface.h"

namespace MPO {

class DebugServer;
class MPO_LogHTML;
class MPO_MsgObject;
class MPO_SourceLocation;

class MPO_LogCube : public MPO_LogFile {
public:
    MPO_LogCube(DebugServer* server, std::string fileName);
    ~MPO_LogCube() override;
    MPO_LogCube(const MPO_LogCube&) = delete;
    MPO_LogCube& operator=(const MPO_LogCube&) = delete;

    int getMsg(MPO_MsgObject& msg) override;
    int closeLog() override;
    // Brings the pages up to date, and the document when a write is due and
    // affordable, or, with complete, whenever anything changed.
    int sync(bool complete = false) override;

    // The fixed nodes of the metric and call trees: -k as a 32-bit pattern
    // held in the 64-bit id.
    static constexpr std::uint64_t fixedId(int k) { return static_cast<std::uint32_t>(-k); }

    // Where call nodes go whose computed id is already taken by another call
    // site or file: above every 32-bit pattern and below every sign-extended
    // negative one, a range that no computed id reaches.
    static constexpr std::uint64_t FIRST_FRESH_ID = std::uint64_t(1) << 32;

    // Pages that hold an open file at the same time.
    static constexpr std::size_t OPEN_PAGES = 32;
    // A document up to this size is rewritten for every Error at once; a
    // larger one as soon as the server has spent four times as long on
    // other work since the last rewrite as that rewrite took, so that
    // rewriting takes at most a fifth of the server's time.
    static constexpr std::size_t SMALL_DOCUMENT = 65536;

protected:
    int logInfoMsg(MPO_MsgObject& msg);
    int logWarningMsg(MPO_MsgObject& msg);
    int logErrorMsg(MPO_MsgObject& msg);
    int logNoteMsg(MPO_MsgObject& msg);
    const cube::Cnode* logMessageToCallTree(std::uint64_t id, MPO_MsgObject& msg, const MPO_SourceLocation& location);
    // Ids stay 64 bits wide here: cut to 32 bits they would miss the nodes
    // of negative lines and of fresh ids.
    int logMsgToExsitingCallTreeNode(MPO_MsgObject& msg, std::uint64_t childId, std::uint64_t parentId);
    int createPerformanceMetric(TEPLAX_ERR_CODES code, unsigned int id, unsigned int parentId);
    std::uint64_t calculateIdFromString(const char* fileName);
    std::string getFileNameFromPath(const char* path) const;
    std::uint64_t calculateCallTreeId(MPO_CALL_ID callId, const MPO_SourceLocation& location) const;
    long calculatePerformanceTreeId(TEPLAX_ERR_CODES code, MPO_MSG_TYPE type) const;
    void checkForThreadInMetric(const MPO_MsgObject& msg);
    int flushOfstream();
    int initAttributes();
    int initPerformanceMetrics();
    int initCallTree();
    int initSystemTree();
    int initSeverities();
    int initMirrors();

    bool open = false;
    cube::Cube cube;
    MPO_TemplateTree<const cube::Metric*>* metricTree = nullptr;
    MPO_TemplateTree<MPO_LogHTML*>* metricPageTree = nullptr;
    const cube::Module* module = nullptr;
    MPO_TemplateTree<const cube::Region*>* regionTree = nullptr;
    MPO_TemplateTree<const cube::Cnode*>* callTree = nullptr;
    MPO_TemplateTree<MPO_LogHTML*>* callPageTree = nullptr;
    const cube::Machine* machine = nullptr;
    const cube::Node* node = nullptr;
    std::vector<const cube::Process*> processes;
    std::vector<std::map<int, const cube::Thread*>> threads;
    std::string fileName;
    DebugServer* debugServer = nullptr;
    MPO_TemplateTree<char*> fileNameTree{nullptr, 0};
    std::uint64_t nextFileId = 1;

private:
    // One message type's share of the common handling.
    struct TypeRules {
        MPO_MSG_TYPE type;
        bool codeMetric;         // counted on the metric of its error code too
        std::uint64_t typeMetric;
        std::uint64_t textNode;  // call node of the type's messages without a call
        bool rowsWhenEmpty;      // rows in the type and root pages for an empty text
        bool alwaysRewrite;      // the document is rewritten whatever LOGFLUSH_TYPE says
    };
    int logTypedMsg(MPO_MsgObject& msg, const TypeRules& rules);
    // Replaces the document file by the model's present state.
    void writeDocument();
    // Whether a rewrite now stays within its share (SMALL_DOCUMENT).
    bool mayWriteNow() const;
    // A new page of that name in the page directory, open; one that writes
    // nowhere when the page directory was refused.
    MPO_LogHTML* newPage(const std::string& name);
    static std::string pageBaseName(const std::string& base, std::uint64_t fileId);
    void openPageDirectory();
    void closePageDirectory();
    // Before a page is written to: it holds an open file, and the page that
    // was used longest ago gives its file back when too many do.
    void usePage(MPO_LogHTML* page);
    void writeRow(MPO_LogHTML* page, MPO_MsgObject& msg);
    // The rows of every open page to its file, with the closing tags.
    void syncPages();
    // Finds id in tree as the log does: the root itself, else the children's
    // subtrees in order.
    template <class T>
    static MPO_TemplateTree<T>* find(MPO_TemplateTree<T>* tree, std::uint64_t id);
    // Ids of the call tree (and of the region and page trees, which share
    // them) are made unique where the log's searches need it: a file node
    // or a call without location is searched in the whole tree, so its id
    // must be unique in all of it; a call with a location is searched below
    // its file node, so its id must differ from those of the whole-tree
    // nodes and of the other calls of its file.  The computed id is kept
    // when it meets that, else the node gets a fresh id.
    std::uint64_t claimWholeTreeId(std::uint64_t computed);
    std::uint64_t claimFileScopedId(std::uint64_t computed, std::uint64_t fileId);
    std::uint64_t freshId();
    bool takenAnywhere(std::uint64_t id) const;

    // A call site as the call tree tells them apart: its file's id (0 when
    // it has no location), the call and the line; and what stands for it.
    using CallSite = std::tuple<std::uint64_t, int, int>;
    struct SiteNodes {
        const cube::Cnode* cnode;
        MPO_LogHTML* page;
    };
    std::map<CallSite, SiteNodes> callSites;
    // The nodes under which the call sites of one file, or those without a
    // location, hang in the three trees that share the call tree's ids.
    struct Branch {
        MPO_TemplateTree<const cube::Region*>* regions;
        MPO_TemplateTree<const cube::Cnode*>* calls;
        MPO_TemplateTree<MPO_LogHTML*>* pages;
    };
    Branch unknownBranch{nullptr, nullptr, nullptr};
    std::unordered_map<std::uint64_t, Branch> fileBranches;
    std::unordered_map<std::string, std::uint64_t> fileIds;  // base name to file id
    template <class T>
    static MPO_TemplateTree<T>* lastChild(MPO_TemplateTree<T>* tree) {
        return tree->getChild(tree->getChildCount() - 1);
    }
    std::set<std::uint64_t> wholeTreeIds;                       // fixed, file and location-less call nodes
    std::set<std::uint64_t> fileScopedIds;                      // calls with a location, in any file
    std::map<std::uint64_t, std::set<std::uint64_t>> idsByFile;  // the same, by file node
    std::uint64_t nextFreshId = FIRST_FRESH_ID;

    std::list<MPO_LogHTML*> openPages;  // most recently used first
    std::unordered_map<const MPO_LogHTML*, std::list<MPO_LogHTML*>::iterator> openPageAt;
    int pageDirectory = -1;  // open from construction on; -1 when refused
    std::vector<const cube::Thread*> senders;  // reused for every message

    std::string documentText;  // the document as last written
    bool changed = false;      // the model changed since the last write
    bool writeDue = false;     // a write that was asked for has not been made
    bool documentFailed = false;
    std::chrono::steady_clock::time_point lastWriteEnd;
    std::chrono::steady_clock::duration lastWriteTook{};
};

}  // namespace MPO

#endif
