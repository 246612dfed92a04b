// One finding or log line: type, code, call, location, sending rank and
// thread; travels from a client to the debug server and prints as a log
// entry.
#ifndef MPO_MSGOBJECT_H
#define MPO_MSGOBJECT_H

#include <string>

#include "MPO_Object.h"
#include "mpo-errcodes.h"
#include "mpo_SourceLocation.h"
#include "mpo_String.h"

namespace MPO {

// The output type decides which of text and call description is printed, and the chosen
// constructor or initMsgObject form normally sets it. The rank is the sender's, with -1 for a
// global message.
class MPO_MsgObject : public MPO_Object {
public:
    // Gives an information text from rank 0 with no call and no location, to be filled by restore
    // or initMsgObject.
    MPO_MsgObject();
    // Text; rank given.
    MPO_MsgObject(MPO_MSG_TYPE type, long timestamp, int rank, std::string text, TEPLAX_ERR_CODES code);
    // With a location, a printed entry ends in its "From:" part if the location is valid.
    MPO_MsgObject(MPO_MSG_TYPE type, long timestamp, int rank, std::string text, TEPLAX_ERR_CODES code, MPO_SourceLocation loc);
    // Call description; rank given.
    MPO_MsgObject(MPO_MSG_TYPE type, long timestamp, int rank, std::string call, MPO_CALL_ID id, TEPLAX_ERR_CODES code);
    // Differs from the text form by the MPO_CALL_ID after the string; without that argument the
    // same string would be taken as text.
    MPO_MsgObject(MPO_MSG_TYPE type, long timestamp, int rank, std::string call, MPO_CALL_ID id, TEPLAX_ERR_CODES code, MPO_SourceLocation loc);
    // Text and call description; rank given.
    MPO_MsgObject(MPO_MSG_TYPE type, long timestamp, int rank, std::string text, std::string call, MPO_CALL_ID id, TEPLAX_ERR_CODES code);
    // Sets the output type to text and call, so both strings are printed.
    MPO_MsgObject(MPO_MSG_TYPE type, long timestamp, int rank, std::string text, std::string call, MPO_CALL_ID id, TEPLAX_ERR_CODES code, MPO_SourceLocation loc);
    // The same six with the process's own rank.
    MPO_MsgObject(MPO_MSG_TYPE type, long timestamp, std::string text, TEPLAX_ERR_CODES code);
    // The second argument is the timestamp and no rank follows it; the rank comes from the static
    // value shared by all messages.
    MPO_MsgObject(MPO_MSG_TYPE type, long timestamp, std::string text, TEPLAX_ERR_CODES code, MPO_SourceLocation loc);
    MPO_MsgObject(MPO_MSG_TYPE type, long timestamp, std::string call, MPO_CALL_ID id, TEPLAX_ERR_CODES code);
    MPO_MsgObject(MPO_MSG_TYPE type, long timestamp, std::string call, MPO_CALL_ID id, TEPLAX_ERR_CODES code, MPO_SourceLocation loc);
    MPO_MsgObject(MPO_MSG_TYPE type, long timestamp, std::string text, std::string call, MPO_CALL_ID id, TEPLAX_ERR_CODES code);
    MPO_MsgObject(MPO_MSG_TYPE type, long timestamp, std::string text, std::string call, MPO_CALL_ID id, TEPLAX_ERR_CODES code, MPO_SourceLocation loc);
    ~MPO_MsgObject() override {}

    // Re-initialisation in the constructors' forms; a form without a
    // location keeps the location the message has.
    void initMsgObject(MPO_MSG_TYPE type, long timestamp, int rank, std::string text, TEPLAX_ERR_CODES code);
    // Replaces the old location as well, which matters when one object is used for several
    // messages.
    void initMsgObject(MPO_MSG_TYPE type, long timestamp, int rank, std::string text, TEPLAX_ERR_CODES code, MPO_SourceLocation loc);
    void initMsgObject(MPO_MSG_TYPE type, long timestamp, int rank, std::string call, MPO_CALL_ID id, TEPLAX_ERR_CODES code);
    void initMsgObject(MPO_MSG_TYPE type, long timestamp, int rank, std::string call, MPO_CALL_ID id, TEPLAX_ERR_CODES code, MPO_SourceLocation loc);
    void initMsgObject(MPO_MSG_TYPE type, long timestamp, int rank, std::string text, std::string call, MPO_CALL_ID id, TEPLAX_ERR_CODES code);
    void initMsgObject(MPO_MSG_TYPE type, long timestamp, int rank, std::string text, std::string call, MPO_CALL_ID id, TEPLAX_ERR_CODES code, MPO_SourceLocation loc);
    // The forms without a rank look up the process's own rank again and overwrite the one the
    // message had.
    void initMsgObject(MPO_MSG_TYPE type, long timestamp, std::string text, TEPLAX_ERR_CODES code);
    void initMsgObject(MPO_MSG_TYPE type, long timestamp, std::string text, TEPLAX_ERR_CODES code, MPO_SourceLocation loc);
    void initMsgObject(MPO_MSG_TYPE type, long timestamp, std::string call, MPO_CALL_ID id, TEPLAX_ERR_CODES code);
    void initMsgObject(MPO_MSG_TYPE type, long timestamp, std::string call, MPO_CALL_ID id, TEPLAX_ERR_CODES code, MPO_SourceLocation loc);
    void initMsgObject(MPO_MSG_TYPE type, long timestamp, std::string text, std::string call, MPO_CALL_ID id, TEPLAX_ERR_CODES code);
    void initMsgObject(MPO_MSG_TYPE type, long timestamp, std::string text, std::string call, MPO_CALL_ID id, TEPLAX_ERR_CODES code, MPO_SourceLocation loc);
    // The one form in which the caller names the output type itself instead of having it follow
    // from the arguments.
    void initMsgObject(MPO_MSG_TYPE type, MPO_OUTPUT_TYPE output, long timestamp, int rank, std::string text, std::string call, MPO_CALL_ID id, TEPLAX_ERR_CODES code, MPO_SourceLocation loc);

    int getFamilyId() const override { return FAMILY_ID_AUXILIARY; }
    int getId() const override { return AUXILIARY_ID_MSGOBJECT; }
    std::ostream& debugout(std::ostream& os) const override;
    // The entry as debugout writes it, with the control characters of every
    // part shown escaped (in the file name line ends too), for a log that
    // is read on a terminal.
    std::ostream& debugoutEscaped(std::ostream& os) const;
    // Writes seven numbers, then location, call description and text. The bad flag is not part of
    // the stored form.
    std::ostream& save(std::ostream& os) const override;
    // Returns the stream, in a failed state if the bytes ended early; the message may then be
    // partly replaced, so test isBad before using it.
    std::istream& restore(std::istream& is) override;

    MPO_MSG_TYPE getMsgType() const { return m_MsgType; }
    long getTimestamp() const { return m_Timestamp; }
    int getRank() const { return m_Rank; }
    MPO_OUTPUT_TYPE getOutputType() const { return m_OutputType; }
    // Refers into the message, so a later restore or an initMsgObject with a location changes what
    // the caller sees.
    const MPO_SourceLocation& getSourceLocation() const { return m_SourceLocation; }
    const std::string& getCallinfo() const { return m_Callinfo; }
    const std::string& getText() const { return m_Text; }
    MPO_CALL_ID getCallId() const { return m_CallId; }
    TEPLAX_ERR_CODES getErrorCode() const { return m_ErrorCode; }
    int getThreadRank() const { return m_ThreadRank; }
    // The result is 1 whatever the timestamp.
    int setTimestamp(long timestamp) {
        m_Timestamp = timestamp;
        return 1;
    }
    void setThreadRank(int rank) { m_ThreadRank = rank; }
    std::string getMessageTypeString() const;
    std::string getOutputTypeString() const;
    // The same name for all messages; the call a message is about is given by getCallId and
    // getCallinfo.
    std::string getCallname() const { return "TeplaxMessageObject"; }

    // Returns 1 only if the message has a call id and an error code that is none of the four
    // excluded ones, such as ERR_SUCCESS.
    int hasMPIStandardReferenceInformation() const;
    // Returns 0 and writes nothing if there is no reference; null pointers are skipped.
    int getMPIStandardReferenceInformation(MPO_CALL_ID* id, TEPLAX_ERR_CODES* code) const;

    // True once a restore met bytes that end too early.
    bool isBad() const { return m_bad; }

    // Asks MPI for rank and size on each call and overwrites the static rank. Calling it early is
    // optional, as ownRank does so on demand.
    static void initGlobalStaticRank();

private:
    static int ownRank();
    // Text, call and location come as parameters so that debugoutEscaped can pass escaped copies;
    // type, timestamp, ranks and output type are read from the members.
    std::ostream& printEntry(std::ostream& os, const std::string& text, const std::string& call,
                             const MPO_SourceLocation& where) const;
    // Leaves m_SourceLocation alone, which is why forms without a location keep the old one.
    void set(MPO_MSG_TYPE type, MPO_OUTPUT_TYPE output, long timestamp, int rank, const std::string& text,
             const std::string& call, MPO_CALL_ID id, TEPLAX_ERR_CODES code);

    MPO_MSG_TYPE m_MsgType = MPO_MSG_TYPE_INFORMATION;
    long m_Timestamp = 0;
    int m_Rank = 0;
    MPO_OUTPUT_TYPE m_OutputType = MPO_OUTPUT_TYPE_TEXT;
    MPO_SourceLocation m_SourceLocation;
    MPO_String m_Callinfo;
    MPO_String m_Text;
    // The default stands for no call.
    MPO_CALL_ID m_CallId = MPO_LAST_CALL_ID;
    TEPLAX_ERR_CODES m_ErrorCode = LAST_ERR_CODE;
    // Printed only when m_Rank is not -1.
    int m_ThreadRank = 0;
    bool m_bad = false;

    // One value for the process: -2 before MPI was asked, -1 on the last rank, otherwise the rank
    // in MPI_COMM_WORLD.
    static int m_GlobalStaticRank;
};

}  // namespace MPO

#endif
