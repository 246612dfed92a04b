/*
 * Carries a call object over the channel: save() writes line, file name and thread rank and then
 * the class's fields, and restore() reads them back in that order. One fields() list serves
 * writing, reading and the echo, each through its own visitor. On the client, callDebugServer()
 * sends the object and waits before it makes the real call.
 */
#include "MPO_Callobject.h"

#include <cctype>
#include <cstring>

#include "MPO_IThreadSynchronisation.h"
#include "mpo-envvar.h"
#include "mpo-messenger.h"
#include "mpo_serial.h"

namespace MPO {

namespace {
// The names are limited to one less than this, which leaves room for the terminator.
const size_t kFileBuffer = 128;
}

MPO_Callobject::MPO_Callobject() : m_threadRank(getSyncObject()->getThreadRank()) {}

MPO_Callobject::~MPO_Callobject() {
    delete[] m_ownedFile;
    m_ownedFile = nullptr;
    m_file = nullptr;
}

void MPO_Callobject::setSourceLocation(int line, char* file) {
    // Drops a name kept from an earlier restore. The new one is only borrowed, so the caller's
    // string has to stay alive.
    delete[] m_ownedFile;
    m_ownedFile = nullptr;
    m_line = line;
    m_file = file;
}

void MPO_Callobject::saveHeader(std::ostream& os) const {
    serial::writeInt(os, m_line);
    if (m_line != 0) serial::writeName(os, m_file, kFileBuffer - 1);
    serial::writeInt(os, m_threadRank);
}

bool MPO_Callobject::restoreHeader(std::istream& is) {
    int32_t line = 0;
    if (!serial::readInt(is, line)) return false;
    m_line = line;
    if (m_line != 0) {
        std::string name;
        bool complete = serial::readName(is, name, kFileBuffer - 1);
        delete[] m_ownedFile;
        m_ownedFile = new char[kFileBuffer];
        std::memcpy(m_ownedFile, name.c_str(), name.size() + 1);
        m_file = m_ownedFile;
        if (!complete) return false;
    }
    int32_t rank = 0;
    if (!serial::readInt(is, rank)) return false;
    m_threadRank = rank;
    return true;
}

// The writer and the echo only read the fields the list names.
std::ostream& MPO_Callobject::save(std::ostream& os) const {
    saveHeader(os);
    FieldWriter writer(os);
    const_cast<MPO_Callobject*>(this)->fields(writer);
    return os;
}

std::istream& MPO_Callobject::restore(std::istream& is) {
    if (restoreHeader(is)) {
        FieldReader reader(is);
        fields(reader);
    }
    return finishRestore(is);
}

std::ostream& MPO_Callobject::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    FieldEcho echo(os);
    const_cast<MPO_Callobject*>(this)->fields(echo);
    return echo.finish();
}

std::string MPO_Callobject::getCallname() const { return callname(callNameOf(getId())); }

std::istream& MPO_Callobject::finishRestore(std::istream& is) {
    // Both a short header and short fields end up here, so either marks the object.
    if (!is) m_bad = true;
    return is;
}

int MPO_Callobject::callDebugServer() {
    our_channel.sendGroupAndWait(getFamilyId(), getId(), this, -1);
    return callNativeMPI();
}

std::string MPO_Callobject::callname(const char* mpiName) {
    std::string name(mpiName);
    // The cast matters because toupper is undefined for negative char values.
    if (INTERFACE_MODE == 1)
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace MPO
