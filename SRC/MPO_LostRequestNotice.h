// What a client tells the debug server, before a call that may block, of a
// request it has lost (an initiation wrote another one over its variable and
// nothing has named it since): the request's key and the finding as
// MPI_Finalize would send it; or, without a finding, that the request of
// that key is not lost any more.  The server keeps the findings of each
// client and logs them with a possible-deadlock report.
#ifndef MPO_LOSTREQUESTNOTICE_H
#define MPO_LOSTREQUESTNOTICE_H

#include <cstdint>

#include "MPO_Object.h"
#include "mpo_MsgObject.h"

namespace MPO {

class MPO_LostRequestNotice : public MPO_Object {
public:
    MPO_LostRequestNotice() {}
    MPO_LostRequestNotice(int64_t key, const MPO_MsgObject* finding) : m_key(key), m_finding(finding) {}
    ~MPO_LostRequestNotice() override {}

    int getFamilyId() const override { return FAMILY_ID_AUXILIARY; }
    int getId() const override { return m_finding ? AUXILIARY_ID_LOST_REQUEST : AUXILIARY_ID_REQUEST_FOUND; }
    std::ostream& debugout(std::ostream& os) const override;
    // The key, then the finding's bytes, if any.
    std::ostream& save(std::ostream& os) const override;
    // The key only: the finding's bytes follow it on the channel.
    std::istream& restore(std::istream& is) override;

    int64_t getKey() const { return m_key; }

private:
    int64_t m_key = 0;
    const MPO_MsgObject* m_finding = nullptr;  // borrowed
};

}  // namespace MPO

#endif
