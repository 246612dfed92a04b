// What a client tells the debug server, before a call that may block, of a
// request it has lost (an initiation wrote another one over its variable and
// nothing has named it since): the request's key, the call that made the
// request and its place, and the finding as MPI_Finalize would send it; or,
// without a finding, that the request of that key is not lost any more.  The
// server keeps the findings of each client and logs them with a
// possible-deadlock report.
#ifndef MPO_LOSTREQUESTNOTICE_H
#define MPO_LOSTREQUESTNOTICE_H

#include <cstdint>
#include <string>

#include "MPO_Object.h"
#include "mpo_MsgObject.h"
#include "mpo_SourceLocation.h"

namespace MPO {

class MPO_LostRequestNotice : public MPO_Object {
public:
    MPO_LostRequestNotice() {}
    MPO_LostRequestNotice(int64_t key, const MPO_MsgObject* finding, std::string madeBy = std::string(),
                          MPO_SourceLocation madeAt = MPO_SourceLocation())
        : m_key(key), m_finding(finding), m_madeBy(std::move(madeBy)), m_madeAt(madeAt) {}
    ~MPO_LostRequestNotice() override {}

    int getFamilyId() const override { return FAMILY_ID_AUXILIARY; }
    int getId() const override { return m_finding ? AUXILIARY_ID_LOST_REQUEST : AUXILIARY_ID_REQUEST_FOUND; }
    std::ostream& debugout(std::ostream& os) const override;
    // The key; with a finding, then the name of the call that made the
    // request, its place and the finding's bytes.
    std::ostream& save(std::ostream& os) const override;
    // The key only: what follows it on the channel is read by restoreMade
    // and the finding's own restore.
    std::istream& restore(std::istream& is) override;
    // The call that made the lost request and its place, which come right
    // after the key.
    std::istream& restoreMade(std::istream& is);

    int64_t getKey() const { return m_key; }
    const std::string& getMadeBy() const { return m_madeBy; }
    const MPO_SourceLocation& getMadeAt() const { return m_madeAt; }

private:
    int64_t m_key = 0;
    const MPO_MsgObject* m_finding = nullptr;  // borrowed
    std::string m_madeBy;
    MPO_SourceLocation m_madeAt;
};

}  // namespace MPO

#endif
