/*
 * Turns each incoming message into severity counts in an in-memory CUBE model and into rows of
 * HTML pages, then rewrites the document from that model. The constructor builds the fixed metric,
 * call and system nodes first, because the message path looks them up without checking that they
 * are there. A message passes from getMsg through its type's rules to logTypedMsg, which finds or
 * makes the metric and call node, adds the counts, writes the rows and decides whether the
 * document is written now or later. The region, call and page trees use the same ids, so the three
 * must grow together. After closeLog, getMsg and sync do nothing.
 */
#include "MPO_LogCube.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <iostream>
#include <sstream>

#include "CubeWriter.h"
#include "MPO_LogHTML.h"
#include "MPO_OutputFile.h"
#include "mpo-debugserver.h"
#include "mpo-envvar.h"
#include "mpo-safetext.h"
#include "mpo_MsgObject.h"
#include "mpo_String.h"
#include "teplax_mpi.h"

namespace MPO {

namespace {

const char kPageDir[] = "TEPLAX_HTML";
const char kModule[] = "TEPLAX";

// Ids are unique only within one tree or group of trees: MESSAGES and CALL_ROOT are both
// 4294967295, the 32-bit pattern of -1, but one is the root of the metric trees and the other the
// root of the call trees.
const std::uint64_t MESSAGES = MPO_LogCube::fixedId(1);
const std::uint64_t CALL_ROOT = MPO_LogCube::fixedId(1);
const std::uint64_t UNKNOWN_LOCATION = MPO_LogCube::fixedId(2);

std::string pagePath(const std::string& page) { return std::string(kPageDir) + "/" + page; }
// Expects a path that already went through pagePath, so that the link names the directory as well
// as the page.
std::string pageUrl(const std::string& path) { return "file:./" + urlPath(path); }

// Longest base name of a source file that a page name takes whole; the page
// name then stays well within what a file system allows.
const std::size_t kLongestPageBase = 160;

const char kCallDescr[] =
    "This is a MPI-Call. Further information about its Actions are available via the Online Reference link.";
const char kFileDescr[] = "This node contains all the MPI-Calls made in this Sourcefile.";
const char kCodeDescr[] =
    "This is a MPI-Error. A reference to the MPI-Standard describing the problem can be found via the Online "
    "Description link.";

}  // namespace

// The order matters. The page directory is opened before the first newPage, the six fixed ids are
// reserved before any file or call can claim one, and the severities need both the call tree and
// the threads.
MPO_LogCube::MPO_LogCube(DebugServer* server, std::string name) : debugServer(server) {
    openPageDirectory();
    initMPIStandardReferencer();
    fileName = std::move(name);
    nextFileId = 1;
    open = true;
    for (int k = 1; k <= 6; ++k) wholeTreeIds.insert(fixedId(k));
    initAttributes();
    initPerformanceMetrics();
    initCallTree();
    initSystemTree();
    initSeverities();
    initMirrors();
    // A job that ends before the first flush still leaves a whole document.
    syncPages();
    writeDocument();
}

MPO_LogCube::~MPO_LogCube() {
    // An explicit closeLog beforehand is fine: open is then false, and the second
    // closePageDirectory finds -1 and does nothing.
    if (open) closeLog();
    fileNameTree.deleteAssociatedObjects();
    closePageDirectory();
}

// The umask decides what of 0777 the directory gets; it may exist already,
// but it must be a directory of its own: pages are not written through a
// symbolic link planted under its name.  It is opened once, and every page
// is created and opened again relative to that, so that a link planted
// under its name later on is not written through either.
void MPO_LogCube::openPageDirectory() {
    const char* consequence = "the pages of the CUBE log are not written";
    // EEXIST counts as success here; whether the existing name really is a directory is settled by
    // the open below. On any other failure pageDirectory stays -1 and logging goes on without page
    // files.
    if (::mkdir(kPageDir, 0777) != 0 && errno != EEXIST) {
        reportOutputFailure("page directory", kPageDir, "create", errno, consequence);
        return;
    }
    pageDirectory = ::open(kPageDir, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (pageDirectory >= 0) return;
    // Saved at once because the lstat below may overwrite errno.
    int error = errno;
    struct stat st;
    // With both O_DIRECTORY and O_NOFOLLOW, a symbolic link may be refused with either error code.
    // The lstat tells the cases apart, so the report says ELOOP for a link and ENOTDIR for another
    // kind of file.
    if (error == ENOTDIR || error == ELOOP) error = ::lstat(kPageDir, &st) == 0 && S_ISLNK(st.st_mode) ? ELOOP : ENOTDIR;
    reportOutputFailure("page directory", kPageDir, "use", error, consequence);
}

void MPO_LogCube::closePageDirectory() {
    if (pageDirectory >= 0) ::close(pageDirectory);
    pageDirectory = -1;
}

// Accepts a null tree, and gives null when the id is absent. Callers that use the result unchecked
// ask for nodes that the init methods have made.
template <class T>
MPO_TemplateTree<T>* MPO_LogCube::find(MPO_TemplateTree<T>* tree, std::uint64_t id) {
    return tree != nullptr ? tree->searchId(id) : nullptr;
}

// ---- construction ------------------------------------------------------

int MPO_LogCube::initAttributes() {
    cube.def_attr("@desc", "TEPLAX Cube-Tracefile");
    char stamp[128] = "";
    std::time_t now = std::time(nullptr);
    std::strftime(stamp, sizeof stamp, "%c.\n", std::localtime(&now));
    cube.def_attr("@date", stamp);
    return 1;
}

int MPO_LogCube::initPerformanceMetrics() {
    // The first row has to be the root: it is defined while metricTree is still null, and the rows
    // after it become its children. The ids need not be in order, since nodes are found by id and
    // not by position.
    const struct {
        std::uint64_t id;
        const char* name;
        const char* page;
        const char* descr;
    } metrics[] = {
        {MESSAGES, "Messages", "PerformanceRoot.html",
         "This is the root node of the Messages Tree. To get a log of all the messages during logging use the "
         "referenced HTML file."},
        {fixedId(2), "Infos", "PerformanceInfos.html",
         "This is the node for all the Infomessages. To get a log of all these messages use the referenced HTML file."},
        {fixedId(3), "Warnings", "PerformanceWarnings.html",
         "This is the node for all the Warnings. To get a log of all these messages use the referenced HTML file."},
        {fixedId(5), "Notes", "PerformanceNotes.html",
         "This is the node for all the Notes. To get a log of all these messages use the referenced HTML file."},
        {fixedId(4), "Errors", "PerformanceErrors.html",
         "This is the node for all the Errors. To get a log of all these messages use the referenced HTML file."},
    };
    for (const auto& m : metrics) {
        const std::string path = pagePath(m.page);
        MPO_LogHTML* page = newPage(m.page);
        if (metricPageTree == nullptr) {
            metricPageTree = new MPO_TemplateTree<MPO_LogHTML*>(page, m.id);
        } else {
            metricPageTree->addChild(page, m.id);
        }
        const cube::Metric* root = metricTree != nullptr ? metricTree->getAssociatedObject() : nullptr;
        const cube::Metric* metric = cube.def_met(m.name, "occ", "ZERO", pageUrl(path), m.descr, root);
        if (metricTree == nullptr) {
            metricTree = new MPO_TemplateTree<const cube::Metric*>(metric, m.id);
        } else {
            metricTree->addChild(metric, m.id);
        }
    }
    return 1;
}

int MPO_LogCube::initCallTree() {
    module = cube.def_module(kModule);
    const cube::Region* rootRegion = cube.def_region("CallTree", 0, 0, "", "This is the root of the Calltree.", module);
    const cube::Region* unknownRegion = cube.def_region(
        "Unknown Location", 0, 0, "",
        "If TEPLAX couldn`t get information about linenumber and sourcefile for a call it will be listed here.", module);
    regionTree = new MPO_TemplateTree<const cube::Region*>(rootRegion, CALL_ROOT);
    regionTree->addChild(unknownRegion, UNKNOWN_LOCATION);

    // These numbers are not those of the metrics: Infos are metric fixedId(2) but text node
    // fixedId(4), Errors metric fixedId(4) but text node fixedId(5). The pairs are matched up in
    // the rules given to logTypedMsg, so a change here must be made there too.
    const struct {
        std::uint64_t id;
        const char* name;
        const char* page;
        const char* what;
    } texts[] = {
        {fixedId(3), "Notes", "UnkownLocationNotes.html", "notes"},
        {fixedId(4), "Info Textmessages", "UnkownLocationInfos.html", "infos"},
        {fixedId(6), "Warning Textmessages", "UnkownLocationWarnings.html", "warnings"},
        {fixedId(5), "Error Textmessages", "UnkownLocationErrors.html", "errors"},
    };
    MPO_TemplateTree<const cube::Region*>* unknownRegions = find(regionTree, UNKNOWN_LOCATION);
    for (const auto& t : texts) {
        unknownRegions->addChild(
            cube.def_region(t.name, 0, 0, pageUrl(pagePath(t.page)),
                            std::string("The URL of this node contains all the ") + t.what +
                                " that couldn`t be assigned to another location.",
                            module),
            t.id);
    }

    // Call nodes refer to regions, so each region is defined before its node. The call tree
    // repeats the shape and ids of the region tree.
    const cube::Cnode* root = cube.def_cnode(rootRegion, nullptr);
    callTree = new MPO_TemplateTree<const cube::Cnode*>(root, CALL_ROOT);
    const cube::Cnode* unknown = cube.def_cnode(unknownRegion, root);
    callTree->addChild(unknown, UNKNOWN_LOCATION);
    MPO_TemplateTree<const cube::Cnode*>* unknownCalls = find(callTree, UNKNOWN_LOCATION);
    for (const auto& t : texts) {
        unknownCalls->addChild(cube.def_cnode(find(regionTree, t.id)->getAssociatedObject(), unknown), t.id);
    }

    // The root and the Unknown Location node carry a null page, as file nodes do later; they are
    // there only to give the page tree the same shape as the call tree.
    callPageTree = new MPO_TemplateTree<MPO_LogHTML*>(nullptr, CALL_ROOT);
    callPageTree->addChild(nullptr, UNKNOWN_LOCATION);
    MPO_TemplateTree<MPO_LogHTML*>* unknownPages = find(callPageTree, UNKNOWN_LOCATION);
    for (const auto& t : texts) unknownPages->addChild(newPage(t.page), t.id);
    unknownBranch = {unknownRegions, unknownCalls, unknownPages};
    return 1;
}

int MPO_LogCube::initSystemTree() {
    machine = cube.def_mach("MPI-Enviroment");
    node = cube.def_node("MPI-Processes", machine);
    int world = 0;
    PMPI_Comm_size(MPI_COMM_WORLD, &world);
    // The highest rank gets no process: a world of 4 gives ranks 0 to 2, and a world of 1 gives
    // none. Messages from a rank outside this range still reach the pages but add no severity.
    const int ranks = world > 1 ? world - 1 : 0;
    threads.resize(static_cast<std::size_t>(ranks));
    for (int r = 0; r < ranks; ++r) {
        const cube::Process* process = cube.def_proc("rank " + std::to_string(r), r, node);
        processes.push_back(process);
        threads[static_cast<std::size_t>(r)][0] = cube.def_thrd("Thread 0", 0, process);
    }
    return 1;
}

int MPO_LogCube::initSeverities() {
    const cube::Cnode* unknown = find(callTree, UNKNOWN_LOCATION)->getAssociatedObject();
    // Gives the five fixed metrics an explicit zero on every thread at the Unknown Location. The
    // at(0) relies on initSystemTree having made thread 0 for each rank.
    for (int k : {1, 2, 3, 5, 4}) {
        const cube::Metric* metric = find(metricTree, fixedId(k))->getAssociatedObject();
        for (const auto& byRank : threads) cube.set_sev(metric, unknown, byRank.at(0), 0);
    }
    return 1;
}

int MPO_LogCube::initMirrors() {
    // Called twice: first without a buffer to learn the size, then to fill one of that size. The
    // size includes the terminating zero, which the resize removes before the path goes into the
    // URL.
    const int size = getLocalDocPath(nullptr, 0);
    std::string dir(static_cast<std::size_t>(size), '\0');
    getLocalDocPath(&dir[0], size);
    dir.resize(static_cast<std::size_t>(size - 1));
    cube.def_mirror("file://" + dir + "/");
    return 1;
}

// ---- ids -----------------------------------------------------------------

long MPO_LogCube::calculatePerformanceTreeId(TEPLAX_ERR_CODES code, MPO_MSG_TYPE type) const {
    // The type sits in the top three bits and the code is added below it, wrapping in 32 bits.
    // Code 7 of a type numbered 2 gives 1073741824 + 7 = 1073741831.
    return static_cast<long>(static_cast<std::uint32_t>(code) + (static_cast<std::uint32_t>(type) << 29));
}

std::uint64_t MPO_LogCube::calculateCallTreeId(MPO_CALL_ID callId, const MPO_SourceLocation& location) const {
    const std::uint32_t call = static_cast<std::uint32_t>(callId);
    if (!location.isValidLocation()) return call | 0x10000000u;
    // The shift in 32 bits, the result sign-extended.
    const std::uint32_t bits = call | (static_cast<std::uint32_t>(location.getCodeline()) << 9);
    // Sign extension sends patterns with the top bit set, such as those of negative lines, to the
    // top of the 64-bit range. There they cannot equal a fixedId, which is the zero-extended form.
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<std::int32_t>(bits)));
}

std::string MPO_LogCube::getFileNameFromPath(const char* path) const {
    const std::string name = path != nullptr ? path : "";
    const std::string::size_type slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// The tree of names keeps every base name under its id; the index finds a
// name without walking the tree.
std::uint64_t MPO_LogCube::calculateIdFromString(const char* path) {
    // Only the base name counts, so a/util.c and b/util.c share one id and one file node. A null
    // path is treated as an empty name.
    const std::string base = getFileNameFromPath(path);
    const auto known = fileIds.find(base);
    if (known != fileIds.end()) return known->second;
    // The tree keeps this copy until the destructor has its associated objects deleted.
    char* copy = new char[base.size() + 1];
    base.copy(copy, base.size());
    copy[base.size()] = '\0';
    const std::uint64_t id = claimWholeTreeId(nextFileId);
    fileNameTree.addChild(copy, id);
    fileIds.emplace(base, id);
    // Advances even when the claim returned a fresh id instead, so the number that was taken is
    // not tried again for the next file.
    ++nextFileId;
    return id;
}

// A page is named after the base name of its source file, with every byte
// outside the portable file-name characters spelt out (a terminal that
// lists the directory then takes nothing in a name as a command).  Distinct
// base names keep distinct page names: a name too long for that is cut and
// ends with "++" and its file's id, which no spelt-out name holds.
std::string MPO_LogCube::pageBaseName(const std::string& base, std::uint64_t fileId) {
    std::string name = portableName(base);
    if (name.size() <= kLongestPageBase) return name;
    // With the limit at 160, a "+" as the last kept character cuts to 159 and one just before it
    // cuts to 158, which drops the broken escape whole.
    std::size_t cut = kLongestPageBase;
    // Not within a "+NN".
    if (name[cut - 1] == '+') {
        cut -= 1;
    } else if (name[cut - 2] == '+') {
        cut -= 2;
    }
    name.resize(cut);
    return name + "++" + std::to_string(fileId);
}

bool MPO_LogCube::takenAnywhere(std::uint64_t id) const {
    return wholeTreeIds.count(id) != 0 || fileScopedIds.count(id) != 0;
}

// Starts at 4294967296 and only moves upwards. The id is not recorded here; the claiming method
// that asked for it does that.
std::uint64_t MPO_LogCube::freshId() {
    while (takenAnywhere(nextFreshId)) ++nextFreshId;
    return nextFreshId++;
}

// Checks against the calls of all files as well, because a whole-tree search would otherwise stop
// at a call node with the same id. The first file normally gets 1, but a fresh id if some call
// already holds 1.
std::uint64_t MPO_LogCube::claimWholeTreeId(std::uint64_t computed) {
    const std::uint64_t id = takenAnywhere(computed) ? freshId() : computed;
    wholeTreeIds.insert(id);
    return id;
}

std::uint64_t MPO_LogCube::claimFileScopedId(std::uint64_t computed, std::uint64_t fileId) {
    std::set<std::uint64_t>& ofFile = idsByFile[fileId];
    const std::uint64_t id = wholeTreeIds.count(computed) != 0 || ofFile.count(computed) != 0 ? freshId() : computed;
    ofFile.insert(id);
    // Recorded across files too, so that a later whole-tree claim steers clear of this id.
    fileScopedIds.insert(id);
    return id;
}

// ---- messages ------------------------------------------------------------

int MPO_LogCube::getMsg(MPO_MsgObject& msg) {
    if (!open) return 0;
    // Must come before the dispatch: logTypedMsg fetches the sender's thread with at(), which
    // throws if the thread was not registered.
    checkForThreadInMetric(msg);
    switch (msg.getMsgType()) {
        case MPO_MSG_TYPE_INFORMATION: logInfoMsg(msg); return 1;
        case MPO_MSG_TYPE_WARNING: logWarningMsg(msg); return 1;
        case MPO_MSG_TYPE_ERROR: logErrorMsg(msg); return 1;
        case MPO_MSG_TYPE_NOTE: logNoteMsg(msg); return 1;
        default: break;
    }
    // An unknown type is logged as an Error that names the type's number. The recursion ends after
    // one step, because the substitute has a type that the switch handles.
    MPO_MsgObject substitute(MPO_MSG_TYPE_ERROR, msg.getTimestamp(), msg.getRank(),
                             "ERROR: Unhandled MessageType with id: " + std::to_string(static_cast<int>(msg.getMsgType())),
                             ERR_IMPLEMENTATION);
    return getMsg(substitute);
}

void MPO_LogCube::checkForThreadInMetric(const MPO_MsgObject& msg) {
    const int r = msg.getRank();
    const int t = msg.getThreadRank();
    // Negative ranks stand for all threads and are expanded in logTypedMsg, so there is no single
    // thread to define for them.
    if (r < 0 || r >= static_cast<int>(threads.size())) return;
    std::map<int, const cube::Thread*>& ofRank = threads[static_cast<std::size_t>(r)];
    if (ofRank.count(t) == 0) ofRank[t] = cube.def_thrd("Thread " + std::to_string(t), t, processes[static_cast<std::size_t>(r)]);
}

int MPO_LogCube::logInfoMsg(MPO_MsgObject& msg) {
    return logTypedMsg(msg, {MPO_MSG_TYPE_INFORMATION, false, fixedId(2), fixedId(4), true, false});
}

int MPO_LogCube::logWarningMsg(MPO_MsgObject& msg) {
    return logTypedMsg(msg, {MPO_MSG_TYPE_WARNING, true, fixedId(3), fixedId(6), true, false});
}

int MPO_LogCube::logErrorMsg(MPO_MsgObject& msg) {
    return logTypedMsg(msg, {MPO_MSG_TYPE_ERROR, true, fixedId(4), fixedId(5), true, true});
}

int MPO_LogCube::logNoteMsg(MPO_MsgObject& msg) {
    return logTypedMsg(msg, {MPO_MSG_TYPE_NOTE, false, fixedId(5), fixedId(3), false, false});
}

// Shared path of the four message types, which differ only in their rules. The steps build on each
// other: the severities need both the metric and the call node to exist.
int MPO_LogCube::logTypedMsg(MPO_MsgObject& msg, const TypeRules& rules) {
    const cube::Metric* codeMetric = nullptr;
    if (rules.codeMetric) {
        const unsigned int id = static_cast<unsigned int>(calculatePerformanceTreeId(msg.getErrorCode(), rules.type));
        if (find(metricTree, id) == nullptr) createPerformanceMetric(msg.getErrorCode(), id, static_cast<unsigned int>(rules.typeMetric));
        // Looked up again because the creation can fail; codeMetric then stays null and the
        // message is counted on its type and on the root alone.
        if (MPO_TemplateTree<const cube::Metric*>* found = find(metricTree, id)) codeMetric = found->getAssociatedObject();
    }

    const cube::Cnode* at = nullptr;
    if (msg.getOutputType() != MPO_OUTPUT_TYPE_TEXT) {
        const MPO_SourceLocation& where = msg.getSourceLocation();
        at = logMessageToCallTree(calculateCallTreeId(msg.getCallId(), where), msg, where);
    } else {
        // A text message has no call, so it goes to its type's fixed node below the Unknown
        // Location. That node was made at start-up, which is why the lookup after it is not
        // checked.
        logMsgToExsitingCallTreeNode(msg, rules.textNode, UNKNOWN_LOCATION);
        at = find(callTree, rules.textNode)->getAssociatedObject();
    }

    const int ranks = static_cast<int>(threads.size());
    const int r = msg.getRank();
    if (r < ranks) {
        senders.clear();
        // A negative rank counts the message once for every known thread: with three ranks of one
        // thread each, each metric concerned grows by 3. The pages still get a single row.
        if (r < 0) {
            for (const auto& byRank : threads) {
                for (const auto& thread : byRank) senders.push_back(thread.second);
            }
        } else {
            senders.push_back(threads[static_cast<std::size_t>(r)].at(msg.getThreadRank()));
        }
        const cube::Metric* typeMetric = find(metricTree, rules.typeMetric)->getAssociatedObject();
        const cube::Metric* all = metricTree->getAssociatedObject();
        for (const cube::Thread* thread : senders) {
            if (codeMetric != nullptr) cube.add_sev(codeMetric, at, thread, 1);
            cube.add_sev(typeMetric, at, thread, 1);
            cube.add_sev(all, at, thread, 1);
        }
    }

    // A Note with empty text is counted but leaves no row; the other types get a row even then.
    if (rules.rowsWhenEmpty || !msg.getText().empty()) {
        writeRow(find(metricPageTree, rules.typeMetric)->getAssociatedObject(), msg);
        writeRow(metricPageTree->getAssociatedObject(), msg);
    }
    changed = true;
    if (rules.alwaysRewrite) {
        // The client waits for this Error's acknowledgement: its rows are
        // in the files before that, and the document follows as its share
        // of the cost allows.
        syncPages();
        writeDue = true;
        if (mayWriteNow()) writeDocument();
    } else if (LOGFLUSH_TYPE == 1) {
        writeDue = true;  // written at the end of the server's pass
    }
    return 1;
}

// The nodes are found through indexes by file and by call site rather than
// by searching the trees, so that a message costs the same however many
// call sites and files came before it.
const cube::Cnode* MPO_LogCube::logMessageToCallTree(std::uint64_t id, MPO_MsgObject& msg,
                                                     const MPO_SourceLocation& location) {
    const bool located = location.isValidLocation();
    std::uint64_t parentId = UNKNOWN_LOCATION;
    Branch* branch = &unknownBranch;
    if (located) {
        parentId = calculateIdFromString(location.getFileName());
        auto file = fileBranches.find(parentId);
        if (file == fileBranches.end()) {
            const cube::Region* region =
                cube.def_region(getFileNameFromPath(location.getFileName()), 0, 0, "", kFileDescr, module);
            regionTree->addChild(region, parentId);
            callTree->addChild(cube.def_cnode(region, callTree->getAssociatedObject()), parentId);
            callPageTree->addChild(nullptr, parentId);
            // Must directly follow the three addChild calls, since lastChild takes whatever node
            // stands at the end of each list.
            const Branch made = {lastChild(regionTree), lastChild(callTree), lastChild(callPageTree)};
            file = fileBranches.emplace(parentId, made).first;
        }
        branch = &file->second;
    }

    // The key uses the full line number rather than the computed id, so sites whose ids collide
    // stay apart. File id 0 is free for calls without a location, because file ids start at 1.
    const CallSite site(located ? parentId : 0, static_cast<int>(msg.getCallId()), located ? location.getCodeline() : 0);
    const auto known = callSites.find(site);
    if (known != callSites.end()) {
        // A repeated site reuses its node and page, so only the row is new.
        if (!msg.getText().empty()) writeRow(known->second.page, msg);
        return known->second.cnode;
    }

    const std::uint64_t nodeId = located ? claimFileScopedId(id, parentId) : claimWholeTreeId(id);
    std::string pageName = "MPI_Call_Nr" + std::to_string(static_cast<long>(nodeId));
    if (located) pageName += "_" + pageBaseName(getFileNameFromPath(location.getFileName()), parentId);
    pageName += ".html";
    MPO_LogHTML* page = newPage(pageName);
    const std::string path = pagePath(pageName);
    const std::string regionName =
        located ? msg.getCallinfo() + "@line: " + std::to_string(location.getCodeline()) : msg.getCallinfo();
    const cube::Region* region = cube.def_region(regionName, 0, 0, pageUrl(path), kCallDescr, module);
    branch->regions->addChild(region, nodeId);
    const cube::Cnode* cnode = cube.def_cnode(region, branch->calls->getAssociatedObject());
    branch->calls->addChild(cnode, nodeId);
    branch->pages->addChild(page, nodeId);
    // Entered only once all three trees hold the node, so a later hit can rely on both the node
    // and its page. The page tree owns the page; this index just refers to it.
    callSites[site] = SiteNodes{cnode, page};
    if (!msg.getText().empty()) writeRow(page, msg);
    return cnode;
}

int MPO_LogCube::logMsgToExsitingCallTreeNode(MPO_MsgObject& msg, std::uint64_t childId, std::uint64_t parentId) {
    MPO_TemplateTree<MPO_LogHTML*>* parent = find(callPageTree, parentId);
    if (parent == nullptr) return 0;
    MPO_TemplateTree<MPO_LogHTML*>* child = parent->searchId(childId);
    if (child == nullptr) {
        std::cerr << "TEPLAX ERROR: MPO_LogCube: failed at logMsgToExsitingCallTreeNode" << std::flush;
        return 0;
    }
    MPO_LogHTML* page = child->getAssociatedObject();
    // Nodes that only group others have no page, so there is nothing to write to.
    if (page == nullptr) return 0;
    if (!msg.getText().empty()) writeRow(page, msg);
    return 1;
}

int MPO_LogCube::createPerformanceMetric(TEPLAX_ERR_CODES code, unsigned int id, unsigned int parentId) {
    // A code without a page of the standard gets no link.
    const std::string page = relativPathToMPIStandard(code);
    // The CUBE viewer replaces @mirror@ by the mirror that initMirrors defined, which leads to the
    // local documentation.
    const std::string url = page.empty() ? std::string() : "@mirror@" + page;
    MPO_TemplateTree<const cube::Metric*>* parent = find(metricTree, parentId);
    if (parent == nullptr) {
        std::cerr << "Error within " << "mpo_LogCube" << " line: " << 1215 << std::endl;
        return 0;
    }
    std::stringstream text;
    if (debugServer != nullptr) {
        debugServer->outputErrorMessages(code, text);
    } else {
        text << '\n';
    }
    MPO_String name;
    name.assign(&text);
    parent->addChild(cube.def_met(name, "occ", "ZERO", url, kCodeDescr, parent->getAssociatedObject()), id);
    return 1;
}

// ---- writing and closing ---------------------------------------------------

MPO_LogHTML* MPO_LogCube::newPage(const std::string& name) {
    // The tree that the caller adds the page to owns it and deletes it in closeLog; openPages and
    // openPageAt merely borrow the pointer.
    MPO_LogHTML* page = new MPO_LogHTML(pageDirectory, kPageDir, name);
    usePage(page);
    return page;
}

void MPO_LogCube::usePage(MPO_LogHTML* page) {
    const auto known = openPageAt.find(page);
    if (known != openPageAt.end()) {
        // Splicing moves the list element without invalidating its iterator, so the entry in
        // openPageAt stays right.
        openPages.splice(openPages.begin(), openPages, known->second);
        return;
    }
    if (openPages.size() >= OPEN_PAGES) {
        // The page goes to its file whole before it gives the file back.
        MPO_LogHTML* oldest = openPages.back();
        oldest->sync();
        oldest->releaseFile();
        openPageAt.erase(oldest);
        openPages.pop_back();
    }
    openPages.push_front(page);
    openPageAt[page] = openPages.begin();
}

// Rows must go through here and not straight to the page: a page that gave its file back has to be
// counted among the open ones again before it is written to.
void MPO_LogCube::writeRow(MPO_LogHTML* page, MPO_MsgObject& msg) {
    usePage(page);
    page->getMsg(msg);
}

void MPO_LogCube::syncPages() {
    // Pages no longer in the list need nothing, since usePage synced them before it released their
    // files.
    for (MPO_LogHTML* page : openPages) page->sync();
}

bool MPO_LogCube::mayWriteNow() const {
    // Goes by the size of the last document written, not of the present model. For a larger one, a
    // rewrite that took 50 ms allows the next 200 ms after its end, which is 50 ms in every 250.
    if (documentText.size() <= SMALL_DOCUMENT) return true;
    return std::chrono::steady_clock::now() - lastWriteEnd >= 4 * lastWriteTook;
}

void MPO_LogCube::writeDocument() {
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    documentText.clear();
    // The whole text is built in memory first, and only then does replaceFile touch the disk.
    cube::CubeWriter(documentText, cube).write();
    const char* action = "write";
    int error = 0;
    if (replaceFile(fileName, documentText, &action, &error)) {
        changed = false;
        // Both flags are cleared on success alone, so after a failure the next suitable sync tries
        // again. The failure itself is reported once and not at each retry.
        writeDue = false;
    } else if (!documentFailed) {
        // The file keeps its last whole document (a link in its place is
        // left as it is); later writes try again.
        documentFailed = true;
        reportOutputFailure("log file", fileName, action, error,
                            error == ELOOP ? "nothing is written to it" : "it keeps the last document written whole");
    }
    // Taken after a failed write too, so that retries of a large document are spaced out in the
    // same way.
    lastWriteEnd = std::chrono::steady_clock::now();
    lastWriteTook = lastWriteEnd - start;
}

int MPO_LogCube::flushOfstream() {
    writeDocument();
    syncPages();
    return 1;
}

int MPO_LogCube::sync(bool complete) {
    if (!open) return 0;
    syncPages();
    // A complete sync ignores the time share and writes if anything changed since the last
    // success; an ordinary one needs both a pending request and room in the share.
    if (complete ? changed : writeDue && mayWriteNow()) writeDocument();
    return 1;
}

// Deletes the pages while the page directory is still open, because they may have to open their
// files relative to it. Returns 0 whether or not there was anything to close.
int MPO_LogCube::closeLog() {
    if (!open) return 0;
    // The pages write their closing tags as they are deleted, each opening
    // its file again for that if it gave it back.
    openPages.clear();
    openPageAt.clear();
    delete metricTree;
    metricTree = nullptr;
    metricPageTree->deleteAssociatedObjects();
    delete metricPageTree;
    metricPageTree = nullptr;
    delete regionTree;
    regionTree = nullptr;
    delete callTree;
    callTree = nullptr;
    callPageTree->deleteAssociatedObjects();
    delete callPageTree;
    callPageTree = nullptr;
    processes.clear();
    threads.clear();
    closePageDirectory();
    // Still complete although the trees are gone: they only index objects that the cube model
    // holds, and the document is written from the model.
    writeDocument();
    // From here on getMsg and sync return early, which keeps them away from the call-site and file
    // indexes, whose entries point to deleted nodes.
    open = false;
    return 0;
}

}  // namespace MPO
