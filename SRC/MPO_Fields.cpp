/*
 * Sends a call's argument list over the channel, reads it back and prints it for the echo. The
 * channel carries no names or tags, so FieldWriter and FieldReader must agree on the width of each
 * overload and on the order of the fields. The reader remembers a failed read in m_ok, while
 * FieldEcho leaves the separators between pieces to next.
 */
#include "MPO_Fields.h"

#include "MPO_Typeobject.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

void FieldWriter::wire(const char*, int& value) { serial::writeInt(m_os, value); }

void FieldWriter::wire(const char*, MPI_Aint& value) { serial::writeLong(m_os, value); }

void FieldWriter::wire(const char*, MPO_Typeobject& handle) { handle.save(m_os); }

void FieldReader::wire(const char*, int& value) {
    if (m_ok) m_ok = serial::readInt(m_is, value);
}

void FieldReader::wire(const char*, MPI_Aint& value) {
    // The read goes into a local first, so a short read leaves value as it was.
    int64_t read = 0;
    if (m_ok) m_ok = serial::readLong(m_is, read);
    if (m_ok) value = read;
}

void FieldReader::wire(const char*, MPO_Typeobject& handle) {
    if (m_ok) m_ok = serial::readHandle(m_is, handle);
}

std::ostream& FieldEcho::next() {
    if (!m_first) m_os << ", ";
    m_first = false;
    return m_os;
}

void FieldEcho::wire(const char* name, int& value) { next() << name << " = " << value; }

void FieldEcho::wire(const char* name, MPI_Aint& value) { next() << name << " = " << value; }

void FieldEcho::wire(const char* name, MPO_Typeobject& handle) { next() << name << " = " << handle; }

void FieldEcho::tight(const char* name, int& value) { next() << name << "=" << value; }

void FieldEcho::label(const char* text) { next() << text; }

void FieldEcho::shown(const char* name, const void* address) { next() << name << " = " << address; }

std::ostream& FieldEcho::finish() {
    // Going through next gives ierror its comma, and none when the call has no other piece.
    if (INTERFACE_MODE == 1) next() << "ierror";
    return m_os << ")" << std::endl;
}

}  // namespace MPO
