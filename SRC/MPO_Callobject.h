// Common part of every call object: the call's source location and thread
// rank, the header that begins its bytes on the channel, and the client's
// side of one checked call.
#ifndef MPO_CALLOBJECT_H
#define MPO_CALLOBJECT_H

#include <string>

#include "MPO_Object.h"
#include "mpo_SourceLocation.h"

namespace MPO {

class MPO_Callobject : public MPO_Object {
public:
    MPO_Callobject();
    ~MPO_Callobject() override;
    MPO_Callobject(const MPO_Callobject&) = delete;
    MPO_Callobject& operator=(const MPO_Callobject&) = delete;

    int getFamilyId() const override { return FAMILY_ID_CALLOBJECT; }
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    virtual int checkPrerequisites() = 0;
    virtual int callNativeMPI() = 0;
    virtual int callDebugServer();
    virtual std::string getCallname() const = 0;

    void setSourceLocation(int line, char* file);
    void setSourceLocation(int line, const char* file) { setSourceLocation(line, const_cast<char*>(file)); }
    MPO_SourceLocation getSourceLocation() const { return MPO_SourceLocation(m_file, m_line); }
    int getThreadRank() const { return m_threadRank; }

    // True once a restore met bytes that end too early: the object's fields
    // past that point hold their defaults and must not be trusted.
    bool isBad() const { return m_bad; }

    // The call's name as the application sees it: upper case when the
    // application uses the Fortran interface.
    static std::string callname(const char* mpiName);

protected:
    // Marks the object bad when the stream failed; returns the stream.
    std::istream& finishRestore(std::istream& is);
    // ", ierror" in Fortran mode, then the closing parenthesis and line end.
    static std::ostream& endEcho(std::ostream& os);

private:
    int m_line = 0;
    char* m_file = nullptr;
    int m_threadRank = 0;
    char* m_ownedFile = nullptr;
    bool m_bad = false;
};

}  // namespace MPO

#endif
