/*
 * Judges communicators, datatypes, pointers and counts, and turns a bad outcome into a logged
 * message. The judge functions look up the registries in MPO_Space, weigh the mode settings and
 * return a Verdict. The check and report functions add label, call name, detail and histories, and
 * pass the text to report(), which hands it to the log. gateOpen() settles by debug mode and
 * Silence whether a finding counts at all. Apart from these, refuseArgument() raises an MPI error
 * through a communicator's error handler.
 */
#include "MPO_Checks.h"

#include <map>
#include <set>

#include "MPO_Callobject.h"
#include "MPO_LogFile.h"
#include "MPO_ResourceGatherer.h"
#include "mpo-envvar.h"
#include "mpo_MsgObject.h"
#include "mpo_String.h"

namespace MPO {
namespace checks {

namespace {
// Type and code are filled in even when the gate is closed; found alone tells whether the finding
// counts, so callers must test the verdict before they use its code.
Verdict finding(MPO_MSG_TYPE type, TEPLAX_ERR_CODES code) {
    Verdict v;
    v.found = gateOpen(type);
    v.type = type;
    v.code = code;
    return v;
}
}  // namespace

int Silence::s_depth = 0;

bool gateOpen(MPO_MSG_TYPE type) {
    // Silence outranks the debug mode. Otherwise mode 0 lets errors through, mode 1 adds warnings
    // and mode 2 adds notes; a negative mode closes the gate for every type.
    if (Silence::on()) return false;
    switch (type) {
        case MPO_MSG_TYPE_ERROR:
            return DEBUG_MODE >= 0;
        case MPO_MSG_TYPE_WARNING:
            return DEBUG_MODE >= 1;
        case MPO_MSG_TYPE_NOTE:
            return DEBUG_MODE >= 2;
        default:
            return DEBUG_MODE >= 0;
    }
}

const std::string& labelOf(MPO_MSG_TYPE type) {
    // Static because the function returns a reference, which has to stay valid after the return.
    static const std::string none;
    switch (type) {
        case MPO_MSG_TYPE_ERROR:
            return MSG_ERROR;
        case MPO_MSG_TYPE_WARNING:
            return MSG_WARNING;
        case MPO_MSG_TYPE_NOTE:
            return MSG_NOTE;
        default:
            return none;
    }
}

int report(const MPO_Callobject& call, MPO_MSG_TYPE type, TEPLAX_ERR_CODES code, std::stringstream& text) {
    // Only Silence is tested here, not the debug mode, so that has to be settled beforehand
    // through gateOpen() or a verdict. The code goes back to the caller even when nothing is
    // logged.
    if (Silence::on()) return code;
    MPO_String body;
    body.assign(&text);
    MPO_MsgObject msg(type, 0, body, call.getCallname(), static_cast<MPO_CALL_ID>(call.getId()), code,
                      call.getSourceLocation());
    // Without a log the message is dropped, and the caller still gets the code.
    if (MPO_Space::our_log) MPO_Space::our_log->getMsg(msg);
    return code;
}

Verdict judgeComm(const MPO_Comm& comm) {
    // Comes before the lookup, so that the null handle gets its own code whether or not the
    // registry holds it.
    if (static_cast<MPI_Comm>(comm) == MPI_COMM_NULL) return finding(MPO_MSG_TYPE_ERROR, ERR_COMM_NULL);
    if (MPO_Space::our_comms.find(comm) == MPO_Space::our_comms.end())
        return finding(MPO_MSG_TYPE_ERROR, ERR_COMM_NOT_VALID);
    return Verdict();
}

Verdict judgeDatatypeFull(const MPO_Datatype& datatype, Uncommitted uncommitted, ConstructionOnly constructionOnly) {
    auto it = MPO_Space::our_datatypes.find(datatype);
    if (it == MPO_Space::our_datatypes.end()) return finding(MPO_MSG_TYPE_ERROR, ERR_DATATYPE_NOT_VALID);
    // Below 0 every gate is closed, so no row of the switch could yield a finding that counts.
    if (DEBUG_MODE < 0) return Verdict();
    // With any other interface mode both flags are false, and the rows that depend on the language
    // find nothing. A C reduction type, for example, is a warning in mode 0, an error in mode 1
    // and accepted otherwise.
    const bool c = INTERFACE_MODE == 0, fortran = INTERFACE_MODE == 1;
    switch (it->second) {
        case KIND_OF_DATATYPE_NULL:
            return finding(MPO_MSG_TYPE_ERROR, ERR_DATATYPE_NULL);
        case KIND_OF_DATATYPE_NOT_COMMITTED:
            return uncommitted == Uncommitted::Error ? finding(MPO_MSG_TYPE_ERROR, ERR_DATATYPE_NOT_COMMITTED) : Verdict();
        case KIND_OF_DATATYPE_C:
            return fortran ? finding(MPO_MSG_TYPE_ERROR, ERR_DATATYPE_IS_C) : Verdict();
        case KIND_OF_DATATYPE_C_AND_FORTRAN:
            return Verdict();
        case KIND_OF_DATATYPE_FORTRAN:
            return c ? finding(MPO_MSG_TYPE_ERROR, ERR_DATATYPE_IS_FORTRAN) : Verdict();
        case KIND_OF_DATATYPE_REDUCTION_C:
            if (c) return finding(MPO_MSG_TYPE_WARNING, WARN_DATATYPE_REDUCTION_C);
            return fortran ? finding(MPO_MSG_TYPE_ERROR, ERR_DATATYPE_REDUCTION_C) : Verdict();
        case KIND_OF_DATATYPE_REDUCTION_FORTRAN:
            if (c) return finding(MPO_MSG_TYPE_ERROR, ERR_DATATYPE_REDUCTION_FORTRAN);
            return fortran ? finding(MPO_MSG_TYPE_WARNING, WARN_DATATYPE_REDUCTION_FORTRAN) : Verdict();
        case KIND_OF_DATATYPE_OPTIONAL_C:
            if (c) return finding(MPO_MSG_TYPE_WARNING, WARN_DATATYPE_OPTIONAL_C);
            return fortran ? finding(MPO_MSG_TYPE_ERROR, ERR_DATATYPE_OPTIONAL_C) : Verdict();
        case KIND_OF_DATATYPE_OPTIONAL_FORTRAN:
            if (c) return finding(MPO_MSG_TYPE_ERROR, ERR_DATATYPE_OPTIONAL_FORTRAN);
            return fortran ? finding(MPO_MSG_TYPE_WARNING, WARN_DATATYPE_OPTIONAL_FORTRAN) : Verdict();
        case KIND_OF_DATATYPE_CONSTRUCTION_ONLY:
            return constructionOnly == ConstructionOnly::Error ? finding(MPO_MSG_TYPE_ERROR, ERR_DATATYPE_CONSTRUCTION_ONLY)
                                                               : Verdict();
        // A kind without a row of its own. reportDatatypeVerdict() gives this code a separate
        // text, since the datatype itself is not what is being judged.
        default:
            return finding(MPO_MSG_TYPE_ERROR, ERR_IMPLEMENTATION);
    }
}

const char* implementationText() { return "Check mapping of datatypes.\nCheck implementation of switch statement.\n"; }

// Independent of debug mode and Silence, unlike judgeComm(). It decides whether the library may be
// asked about the handle, and that must hold even when no finding would be reported.
bool commUsable(const MPO_Comm& comm) {
    return static_cast<MPI_Comm>(comm) != MPI_COMM_NULL && MPO_Space::our_comms.count(comm) != 0;
}

// A type that is not committed still counts as usable here; just unknown and null types are ruled
// out.
bool datatypeUsable(const MPO_Datatype& datatype) {
    auto it = MPO_Space::our_datatypes.find(datatype);
    return it != MPO_Space::our_datatypes.end() && it->second != KIND_OF_DATATYPE_NULL &&
           static_cast<MPI_Datatype>(datatype) != MPI_DATATYPE_NULL;
}

void History::print(std::ostream& os) const {
    // A registry of traces that does not exist leaves its history out, and the rest of the message
    // is still printed.
    switch (kind) {
        case Kind::Comm:
            if (MPO_Space::our_comm_traces) MPO_Space::our_comm_traces->findAndPrintTraceNamed(MPO_Comm(comm), os, name);
            break;
        case Kind::Datatype:
            if (MPO_Space::our_datatype_traces)
                MPO_Space::our_datatype_traces->findAndPrintTraceNamed(MPO_Datatype(datatype), os, name);
            break;
        case Kind::Op:
            if (MPO_Space::our_op_traces) MPO_Space::our_op_traces->findAndPrintTraceNamed(MPO_Op(op), os, name);
            break;
        case Kind::Group:
            if (MPO_Space::our_group_traces)
                MPO_Space::our_group_traces->findAndPrintTraceNamed(MPO_Group(group), os, name);
            break;
        case Kind::None:
            break;
    }
}

Histories::Histories(std::initializer_list<History> list) {
    // Entries beyond kMax are dropped without notice, so the histories that matter most belong at
    // the front of the list.
    for (const History& h : list)
        if (m_count < kMax) m_items[m_count++] = h;
}

History commHistory(const MPO_Comm& comm, const std::string& name) {
    // Sets just the handle that kind names; print() reads no other.
    History h;
    h.kind = History::Kind::Comm;
    h.comm = comm;
    h.name = name;
    return h;
}
History datatypeHistory(const MPO_Datatype& datatype, const std::string& name) {
    History h;
    h.kind = History::Kind::Datatype;
    h.datatype = datatype;
    h.name = name;
    return h;
}
History opHistory(const MPO_Op& op, const std::string& name) {
    History h;
    h.kind = History::Kind::Op;
    h.op = op;
    h.name = name;
    return h;
}
History groupHistory(const MPO_Group& group, const std::string& name) {
    History h;
    h.kind = History::Kind::Group;
    h.group = group;
    h.name = name;
    return h;
}

int reportFinding(const MPO_Callobject& call, MPO_MSG_TYPE type, TEPLAX_ERR_CODES code, const std::string& label,
                  const std::string& detail, const Histories& histories) {
    std::stringstream text;
    // The detail follows the call name with nothing in between, so each detail text has to bring
    // its own colon and spacing.
    text << label << call.getCallname() << detail << std::endl;
    for (const History& h : histories) h.print(text);
    return report(call, type, code, text);
}

int reportFinding(const MPO_Callobject& call, MPO_MSG_TYPE type, TEPLAX_ERR_CODES code, const std::string& detail,
                  const Histories& histories) {
    return reportFinding(call, type, code, labelOf(type), detail, histories);
}

const CommCheckForm kCommCanonical = {": Communicator is MPI_COMM_NULL!", ERR_COMM_NULL, " :Communicator is not valid!"};
const CommCheckForm kCommSpaced = {": Communicator is MPI_COMM_NULL!", ERR_COMM_NULL, " : Communicator is not valid!"};
const CommCheckForm kCommFreed = {": Communicator to be freed is already MPI_COMM_NULL!", WARN_COMM_NULL,
                                  " : Communicator is not valid!"};

int checkCommunicator(const MPO_Callobject& call, const MPO_Comm& comm, const CommCheckForm& form,
                      const Histories& histories, const std::string& prefix) {
    // A verdict held back by the gate ends here as success, so this result does not prove the
    // communicator usable; commUsable() does that.
    const Verdict v = judgeComm(comm);
    if (!v) return ERR_SUCCESS;
    // The form chooses the code for a null communicator, while an unknown one keeps the verdict's
    // code. judgeComm() yields no third code. The prefix lands between the call name and the
    // detail.
    if (v.code == ERR_COMM_NULL)
        return reportFinding(call, MPO_MSG_TYPE_ERROR, form.nullCode, prefix + form.nullDetail, histories);
    return reportFinding(call, MPO_MSG_TYPE_ERROR, v.code, prefix + form.invalidDetail, histories);
}

Verdict judgeDatatypeReduced(const MPO_Datatype& datatype, ReducedRows rows) {
    if (static_cast<MPI_Datatype>(datatype) == MPI_DATATYPE_NULL) return finding(MPO_MSG_TYPE_ERROR, ERR_DATATYPE_NULL);
    auto it = MPO_Space::our_datatypes.find(datatype);
    if (it == MPO_Space::our_datatypes.end()) return finding(MPO_MSG_TYPE_ERROR, ERR_DATATYPE_NOT_VALID);
    // Unlike the full judgement, an uncommitted type is an error here without any option, and the
    // reduction, optional and Fortran rows count only when the caller asks for them. Kinds without
    // a row pass, so a C type is accepted even in Fortran mode.
    switch (it->second) {
        case KIND_OF_DATATYPE_NOT_COMMITTED:
            return finding(MPO_MSG_TYPE_ERROR, ERR_DATATYPE_NOT_COMMITTED);
        case KIND_OF_DATATYPE_REDUCTION_C:
            return rows.reduction ? finding(MPO_MSG_TYPE_WARNING, WARN_DATATYPE_REDUCTION_C) : Verdict();
        case KIND_OF_DATATYPE_OPTIONAL_C:
            return rows.optional ? finding(MPO_MSG_TYPE_WARNING, WARN_DATATYPE_OPTIONAL_C) : Verdict();
        case KIND_OF_DATATYPE_FORTRAN:
            return rows.fortranInC && INTERFACE_MODE == 0 ? finding(MPO_MSG_TYPE_ERROR, ERR_DATATYPE_IS_FORTRAN)
                                                          : Verdict();
        default:
            return Verdict();
    }
}

namespace {
// The one source of these words for both forms of datatypeDetails(). An error and a warning on the
// same subject have separate rows, because the lookup goes by code. ERR_IMPLEMENTATION is absent
// since its text is built elsewhere.
const std::pair<TEPLAX_ERR_CODES, const char*> kDatatypeWords[] = {
    {ERR_DATATYPE_NOT_VALID, "is not valid!"},
    {ERR_DATATYPE_NULL, "is MPI_DATATYPE_NULL!"},
    {ERR_DATATYPE_NOT_COMMITTED, "is not committed!"},
    {ERR_DATATYPE_IS_C, "is C-Type!"},
    {ERR_DATATYPE_IS_FORTRAN, "is Fortran-Type!"},
    {WARN_DATATYPE_REDUCTION_C, "is for reduction functions (C)!"},
    {ERR_DATATYPE_REDUCTION_C, "is for reduction functions (C)!"},
    {ERR_DATATYPE_REDUCTION_FORTRAN, "is for reduction functions (Fortran)!"},
    {WARN_DATATYPE_REDUCTION_FORTRAN, "is for reduction functions (Fortran)!"},
    {WARN_DATATYPE_OPTIONAL_C, "is only optional!"},
    {ERR_DATATYPE_OPTIONAL_C, "is optional C-Type!"},
    {ERR_DATATYPE_OPTIONAL_FORTRAN, "is optional Fortran-type!"},
    {WARN_DATATYPE_OPTIONAL_FORTRAN, "is only optional!"},
    {ERR_DATATYPE_CONSTRUCTION_ONLY, "is for constructing derived datatypes!"},
};
}  // namespace

const char* datatypeWords(TEPLAX_ERR_CODES code) {
    for (const auto& row : kDatatypeWords)
        if (row.first == code) return row.second;
    // An unknown code gives an empty string rather than null, because the callers append the
    // result to a std::string.
    return "";
}

DetailTable datatypeDetails(const std::string& subject) {
    DetailTable details;
    // The subject brings its own punctuation: ": datatype" becomes ": datatype is not committed!".
    for (const auto& row : kDatatypeWords) details.emplace_back(row.first, subject + " " + row.second);
    return details;
}

DetailTable datatypeDetails(const std::string& subject, std::initializer_list<TEPLAX_ERR_CODES> codes) {
    DetailTable details;
    for (TEPLAX_ERR_CODES code : codes) details.emplace_back(code, subject + " " + datatypeWords(code));
    return details;
}

int reportDatatypeVerdict(const MPO_Callobject& call, const Verdict& verdict, const DetailTable& details,
                          const Histories& histories) {
    if (!verdict) return ERR_SUCCESS;
    // This text has no label, call name or detail in front, so it bypasses reportFinding() and
    // prints the histories itself.
    if (verdict.code == ERR_IMPLEMENTATION) {
        std::stringstream text;
        text << implementationText();
        for (const History& h : histories) h.print(text);
        return report(call, MPO_MSG_TYPE_ERROR, ERR_IMPLEMENTATION, text);
    }
    // The loop runs to the end, so the last row with the code wins and a row appended to the table
    // replaces the earlier wording. With no matching row the finding is still reported, with an
    // empty detail.
    std::string detail;
    for (const auto& row : details)
        if (row.first == verdict.code) detail = row.second;
    return reportFinding(call, verdict.type, verdict.code, detail, histories);
}

int checkPointer(const MPO_Callobject& call, const void* pointer, const char* name, const Histories& histories) {
    // Success may also mean that the gate is closed, so a caller must not read through the pointer
    // on the strength of this result.
    if (pointer || !gateOpen(MPO_MSG_TYPE_ERROR)) return ERR_SUCCESS;
    return reportFinding(call, MPO_MSG_TYPE_ERROR, ERR_NULL_POINTER, std::string(": ") + name + " is a null pointer!",
                         histories);
}

int checkArray(const MPO_Callobject& call, const void* array, int entries, const char* name,
               const Histories& histories) {
    // Nothing is read from an array of no entries, so null is accepted there.
    if (entries <= 0) return ERR_SUCCESS;
    return checkPointer(call, array, name, histories);
}

int checkArrays(const MPO_Callobject& call, int entries, std::initializer_list<NamedArray> arrays,
                const Histories& histories) {
    int result = ERR_SUCCESS;
    // Goes on after a finding, so that every null array is named in its own message; the code of
    // the last one is returned.
    for (const NamedArray& a : arrays)
        if (const int code = checkArray(call, a.array, entries, a.name, histories)) result = code;
    return result;
}

int refuseArgument(int errorClass) {
    // Under MPI's default handler, MPI_ERRORS_ARE_FATAL, the program ends in this call. The return
    // is reached only when the handler comes back, and the caller then passes on the class as its
    // result.
    PMPI_Comm_call_errhandler(MPI_COMM_WORLD, errorClass);
    return errorClass;
}

int refuseArgument(const MPO_Comm& comm, int errorClass) {
    // The library cannot be asked for the handler of a null or unknown communicator, so
    // MPI_COMM_WORLD's handler stands in.
    if (!commUsable(comm)) return refuseArgument(errorClass);
    PMPI_Comm_call_errhandler(comm, errorClass);
    return errorClass;
}

int checkCountOrSize(const MPO_Callobject& call, int value, const std::string& label, CountForm form,
                     const Histories& histories) {
    // A value of -3 labelled "count" gives ": count = -3 less than 0 !". The form selects only the
    // code here, not the words.
    if (value < 0) {
        if (!gateOpen(MPO_MSG_TYPE_ERROR)) return ERR_SUCCESS;
        std::ostringstream detail;
        detail << ": " << label << " = " << value << " less than 0 !";
        return reportFinding(call, MPO_MSG_TYPE_ERROR, form == CountForm::Count ? ERR_COUNT_NEGATIVE : ERR_SIZE_NEGATIVE,
                             detail.str(), histories);
    }
    // Zero is legal but worth a warning, so it shows from debug mode 1 on. The two forms also
    // differ in spacing: ": count= 0!" against ": size = 0 !".
    if (value == 0) {
        if (!gateOpen(MPO_MSG_TYPE_WARNING)) return ERR_SUCCESS;
        if (form == CountForm::Count)
            return reportFinding(call, MPO_MSG_TYPE_WARNING, WARN_COUNT_ZERO, ": " + label + "= 0!", histories);
        return reportFinding(call, MPO_MSG_TYPE_WARNING, WARN_SIZE_ZERO, ": " + label + " = 0 !", histories);
    }
    return ERR_SUCCESS;
}

}  // namespace checks
}  // namespace MPO
