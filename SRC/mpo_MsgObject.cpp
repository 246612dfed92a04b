/*
 * Builds, prints and serialises one message. The constructors with arguments and the initMsgObject
 * forms end in set, which fills the fields except the location and the bad flag. Forms without a
 * rank take it from ownRank, which asks MPI while the static rank is unset and keeps the answer
 * for the whole process. Both debug outputs print through printEntry. What save writes, restore
 * reads in the same order.
 */
#include "mpo_MsgObject.h"

#include <cstring>

#include "MPO_IThreadSynchronisation.h"
#include "mpo-safetext.h"
#include "mpo_serial.h"

namespace MPO {

// -2 means not asked yet; -1 cannot serve for that, as it is a valid result that marks a global
// message.
int MPO_MsgObject::m_GlobalStaticRank = -2;

namespace {
// Indexed by m_MsgType, so the order must follow the values 0 to 3 of MPO_MSG_TYPE.
const char* const kTypeWords[] = {"Information", "Warning", "Error", "Note"};
// Indexed by m_OutputType, values 0 to 2.
const char* const kOutputWords[] = {"Textual information", "MPI-Call describing information",
                                    "Textual and MPI-Call describing information"};
}  // namespace

void MPO_MsgObject::initGlobalStaticRank() {
    int size = 0;
    PMPI_Comm_rank(MPI_COMM_WORLD, &m_GlobalStaticRank);
    PMPI_Comm_size(MPI_COMM_WORLD, &size);
    // The last process of MPI_COMM_WORLD takes rank -1, so its messages print as global: of 4
    // processes, rank 3 becomes -1 and ranks 0 to 2 stay. A process that runs alone becomes -1
    // too.
    if (size == m_GlobalStaticRank + 1) m_GlobalStaticRank = -1;
}

int MPO_MsgObject::ownRank() {
    // Unless initGlobalStaticRank ran earlier, the first message without a rank makes the MPI
    // calls here, so MPI must be initialised by then.
    if (m_GlobalStaticRank < -1) initGlobalStaticRank();
    return m_GlobalStaticRank;
}

void MPO_MsgObject::set(MPO_MSG_TYPE type, MPO_OUTPUT_TYPE output, long timestamp, int rank, const std::string& text,
                        const std::string& call, MPO_CALL_ID id, TEPLAX_ERR_CODES code) {
    m_MsgType = type;
    m_OutputType = output;
    m_Timestamp = timestamp;
    m_Rank = rank;
    m_Text = MPO_String(text);
    m_Callinfo = MPO_String(call);
    m_CallId = id;
    m_ErrorCode = code;
    // The thread recorded is the one that fills the message; setThreadRank or restore can replace
    // it later.
    m_ThreadRank = getSyncObject()->getThreadRank();
}

MPO_MsgObject::MPO_MsgObject() {}

// Each constructor hands its arguments to the initMsgObject form with the same parameters; what
// that form leaves out keeps its default from the class.
MPO_MsgObject::MPO_MsgObject(MPO_MSG_TYPE t, long ts, int r, std::string text, TEPLAX_ERR_CODES c) { initMsgObject(t, ts, r, text, c); }
MPO_MsgObject::MPO_MsgObject(MPO_MSG_TYPE t, long ts, int r, std::string text, TEPLAX_ERR_CODES c, MPO_SourceLocation l) { initMsgObject(t, ts, r, text, c, l); }
MPO_MsgObject::MPO_MsgObject(MPO_MSG_TYPE t, long ts, int r, std::string call, MPO_CALL_ID id, TEPLAX_ERR_CODES c) { initMsgObject(t, ts, r, call, id, c); }
MPO_MsgObject::MPO_MsgObject(MPO_MSG_TYPE t, long ts, int r, std::string call, MPO_CALL_ID id, TEPLAX_ERR_CODES c, MPO_SourceLocation l) { initMsgObject(t, ts, r, call, id, c, l); }
MPO_MsgObject::MPO_MsgObject(MPO_MSG_TYPE t, long ts, int r, std::string text, std::string call, MPO_CALL_ID id, TEPLAX_ERR_CODES c) { initMsgObject(t, ts, r, text, call, id, c); }
MPO_MsgObject::MPO_MsgObject(MPO_MSG_TYPE t, long ts, int r, std::string text, std::string call, MPO_CALL_ID id, TEPLAX_ERR_CODES c, MPO_SourceLocation l) { initMsgObject(t, ts, r, text, call, id, c, l); }
MPO_MsgObject::MPO_MsgObject(MPO_MSG_TYPE t, long ts, std::string text, TEPLAX_ERR_CODES c) { initMsgObject(t, ts, text, c); }
MPO_MsgObject::MPO_MsgObject(MPO_MSG_TYPE t, long ts, std::string text, TEPLAX_ERR_CODES c, MPO_SourceLocation l) { initMsgObject(t, ts, text, c, l); }
MPO_MsgObject::MPO_MsgObject(MPO_MSG_TYPE t, long ts, std::string call, MPO_CALL_ID id, TEPLAX_ERR_CODES c) { initMsgObject(t, ts, call, id, c); }
MPO_MsgObject::MPO_MsgObject(MPO_MSG_TYPE t, long ts, std::string call, MPO_CALL_ID id, TEPLAX_ERR_CODES c, MPO_SourceLocation l) { initMsgObject(t, ts, call, id, c, l); }
MPO_MsgObject::MPO_MsgObject(MPO_MSG_TYPE t, long ts, std::string text, std::string call, MPO_CALL_ID id, TEPLAX_ERR_CODES c) { initMsgObject(t, ts, text, call, id, c); }
MPO_MsgObject::MPO_MsgObject(MPO_MSG_TYPE t, long ts, std::string text, std::string call, MPO_CALL_ID id, TEPLAX_ERR_CODES c, MPO_SourceLocation l) { initMsgObject(t, ts, text, call, id, c, l); }

// A text alone has no call, so the id becomes MPO_LAST_CALL_ID, and
// hasMPIStandardReferenceInformation then returns 0.
void MPO_MsgObject::initMsgObject(MPO_MSG_TYPE t, long ts, int r, std::string text, TEPLAX_ERR_CODES c) {
    set(t, MPO_OUTPUT_TYPE_TEXT, ts, r, text, "", MPO_LAST_CALL_ID, c);
}
void MPO_MsgObject::initMsgObject(MPO_MSG_TYPE t, long ts, int r, std::string text, TEPLAX_ERR_CODES c, MPO_SourceLocation l) {
    initMsgObject(t, ts, r, text, c);
    // The location is stored after the shorter form has run, since set does not touch it.
    m_SourceLocation = l;
}
// The string is a call description here and the text stays empty; the MPO_CALL_ID argument is what
// selects this overload over the text form.
void MPO_MsgObject::initMsgObject(MPO_MSG_TYPE t, long ts, int r, std::string call, MPO_CALL_ID id, TEPLAX_ERR_CODES c) {
    set(t, MPO_OUTPUT_TYPE_CALL, ts, r, "", call, id, c);
}
void MPO_MsgObject::initMsgObject(MPO_MSG_TYPE t, long ts, int r, std::string call, MPO_CALL_ID id, TEPLAX_ERR_CODES c, MPO_SourceLocation l) {
    initMsgObject(t, ts, r, call, id, c);
    m_SourceLocation = l;
}
void MPO_MsgObject::initMsgObject(MPO_MSG_TYPE t, long ts, int r, std::string text, std::string call, MPO_CALL_ID id, TEPLAX_ERR_CODES c) {
    set(t, MPO_OUTPUT_TYPE_TEXT_AND_CALL, ts, r, text, call, id, c);
}
void MPO_MsgObject::initMsgObject(MPO_MSG_TYPE t, long ts, int r, std::string text, std::string call, MPO_CALL_ID id, TEPLAX_ERR_CODES c, MPO_SourceLocation l) {
    initMsgObject(t, ts, r, text, call, id, c);
    m_SourceLocation = l;
}
// The forms without a rank add ownRank() and go on to the form that takes one, so on the last
// process they make global messages.
void MPO_MsgObject::initMsgObject(MPO_MSG_TYPE t, long ts, std::string text, TEPLAX_ERR_CODES c) { initMsgObject(t, ts, ownRank(), text, c); }
void MPO_MsgObject::initMsgObject(MPO_MSG_TYPE t, long ts, std::string text, TEPLAX_ERR_CODES c, MPO_SourceLocation l) { initMsgObject(t, ts, ownRank(), text, c, l); }
void MPO_MsgObject::initMsgObject(MPO_MSG_TYPE t, long ts, std::string call, MPO_CALL_ID id, TEPLAX_ERR_CODES c) { initMsgObject(t, ts, ownRank(), call, id, c); }
void MPO_MsgObject::initMsgObject(MPO_MSG_TYPE t, long ts, std::string call, MPO_CALL_ID id, TEPLAX_ERR_CODES c, MPO_SourceLocation l) { initMsgObject(t, ts, ownRank(), call, id, c, l); }
void MPO_MsgObject::initMsgObject(MPO_MSG_TYPE t, long ts, std::string text, std::string call, MPO_CALL_ID id, TEPLAX_ERR_CODES c) { initMsgObject(t, ts, ownRank(), text, call, id, c); }
void MPO_MsgObject::initMsgObject(MPO_MSG_TYPE t, long ts, std::string text, std::string call, MPO_CALL_ID id, TEPLAX_ERR_CODES c, MPO_SourceLocation l) { initMsgObject(t, ts, ownRank(), text, call, id, c, l); }
// The caller picks the output type, whichever strings are filled. With MPO_OUTPUT_TYPE_TEXT a call
// description is stored but not printed.
void MPO_MsgObject::initMsgObject(MPO_MSG_TYPE t, MPO_OUTPUT_TYPE o, long ts, int r, std::string text, std::string call, MPO_CALL_ID id, TEPLAX_ERR_CODES c, MPO_SourceLocation l) {
    set(t, o, ts, r, text, call, id, c);
    m_SourceLocation = l;
}

std::string MPO_MsgObject::getMessageTypeString() const {
    // restore casts whatever number it reads, so a type outside the table is possible; 4, for
    // example, gives an empty string instead of a read past the end.
    return (m_MsgType >= 0 && m_MsgType <= 3) ? kTypeWords[m_MsgType] : "";
}

std::string MPO_MsgObject::getOutputTypeString() const {
    return (m_OutputType >= 0 && m_OutputType <= 2) ? kOutputWords[m_OutputType] : "";
}

int MPO_MsgObject::hasMPIStandardReferenceInformation() const {
    // MPO_LAST_CALL_ID stands for no call, so there is nothing to refer to.
    if (m_CallId == MPO_LAST_CALL_ID) return 0;
    // A call id alone is not enough: with one of these four codes the message counts as having no
    // reference.
    if (m_ErrorCode == ERR_SUCCESS || m_ErrorCode == ERR_UNDEFINED || m_ErrorCode == ERR_IMPLEMENTATION ||
        m_ErrorCode == LAST_ERR_CODE)
        return 0;
    return 1;
}

int MPO_MsgObject::getMPIStandardReferenceInformation(MPO_CALL_ID* id, TEPLAX_ERR_CODES* code) const {
    // On 0 neither output is written, so the caller must test the result first. Either pointer may
    // be null if that value is not wanted.
    if (!hasMPIStandardReferenceInformation()) return 0;
    if (id) *id = m_CallId;
    if (code) *code = m_ErrorCode;
    return 1;
}

std::ostream& MPO_MsgObject::debugout(std::ostream& os) const { return printEntry(os, m_Text, m_Callinfo, m_SourceLocation); }

std::ostream& MPO_MsgObject::debugoutEscaped(std::ostream& os) const {
    // An invalid location is not printed; the empty name gives strlen and the escaping below a
    // string to work on.
    const char* file = m_SourceLocation.isValidLocation() ? m_SourceLocation.getFileName() : "";
    // Without control characters the entry goes out as it is and no copies are made. The flag is
    // true for the file name alone, where line ends count as well.
    const bool plain = !hasControls(m_Text.data(), m_Text.size(), false) &&
                       !hasControls(m_Callinfo.data(), m_Callinfo.size(), false) &&
                       !hasControls(file, std::strlen(file), true);
    if (plain) return debugout(os);
    std::string text, call, name;
    appendControlsEscaped(text, m_Text.data(), m_Text.size(), false);
    appendControlsEscaped(call, m_Callinfo.data(), m_Callinfo.size(), false);
    appendControlsEscaped(name, file, std::strlen(file), true);
    // The location is rebuilt with the escaped name and the same code line. An invalid one is
    // passed on unchanged, so that printEntry still leaves it out.
    return printEntry(os, text, call,
                      m_SourceLocation.isValidLocation() ? MPO_SourceLocation(name, m_SourceLocation.getCodeline())
                                                         : m_SourceLocation);
}

std::ostream& MPO_MsgObject::printEntry(std::ostream& os, const std::string& text, const std::string& call,
                                        const MPO_SourceLocation& where) const {
    // Timestamp 12, an error, rank 2, thread 0 and the text "x" give "12: Error from rank
    // 2(Thread: 0) with  Text: x".
    os << m_Timestamp << ": " << getMessageTypeString();
    // A global message shows neither rank nor thread.
    if (m_Rank == -1)
        os << " global message";
    else
        os << " from rank " << m_Rank << "(Thread: " << m_ThreadRank << ")";
    os << " with ";
    if (m_OutputType == MPO_OUTPUT_TYPE_TEXT || m_OutputType == MPO_OUTPUT_TYPE_TEXT_AND_CALL) os << " Text: " << text;
    if (m_OutputType == MPO_OUTPUT_TYPE_CALL) os << " Call: " << call;
    // With both parts the call starts a line of its own, so one entry can span two lines or more.
    if (m_OutputType == MPO_OUTPUT_TYPE_TEXT_AND_CALL) os << std::endl << "On Call: " << call;
    if (where.isValidLocation()) os << " From: " << where;
    return os << std::endl;
}

std::ostream& MPO_MsgObject::save(std::ostream& os) const {
    // This order is the stored format: a field added or moved here needs the same change in
    // restore.
    serial::writeInt(os, m_OutputType);
    serial::writeInt(os, m_MsgType);
    serial::writeInt(os, m_CallId);
    serial::writeInt(os, m_ErrorCode);
    serial::writeLong(os, m_Timestamp);
    serial::writeInt(os, m_Rank);
    serial::writeInt(os, m_ThreadRank);
    m_SourceLocation.save(os);
    m_Callinfo.save(os);
    m_Text.save(os);
    return os;
}

std::istream& MPO_MsgObject::restore(std::istream& is) {
    // The numbers are read into locals first, so a stream that ends among these seven leaves the
    // message's fields as they were.
    int32_t output = 0, type = 0, id = 0, code = 0, rank = 0, thread = 0;
    int64_t timestamp = 0;
    if (serial::readInt(is, output) && serial::readInt(is, type) && serial::readInt(is, id) &&
        serial::readInt(is, code) && serial::readLong(is, timestamp) && serial::readInt(is, rank) &&
        serial::readInt(is, thread)) {
        m_OutputType = static_cast<MPO_OUTPUT_TYPE>(output);
        m_MsgType = static_cast<MPO_MSG_TYPE>(type);
        m_CallId = static_cast<MPO_CALL_ID>(id);
        m_ErrorCode = static_cast<TEPLAX_ERR_CODES>(code);
        m_Timestamp = timestamp;
        m_Rank = rank;
        m_ThreadRank = thread;
        // The location, the call and the text follow in the order save wrote them, each read only
        // if the one before succeeded. If one fails, the numbers above have already been replaced.
        if (m_SourceLocation.restore(is)) {
            if (m_Callinfo.restore(is)) m_Text.restore(is);
        }
    }
    // Catches a failure in any of the reads above. Nothing clears the flag, so it stays set even
    // if a later restore succeeds.
    if (!is) m_bad = true;
    return is;
}

}  // namespace MPO
