// A call's fields, listed once in the order of the MPI call's arguments: the
// integers and handles that travel on the channel, and the pointers that
// only the echo names.  One writer, one reader and one echo walk the list,
// so that the bytes a client sends, what the server reads back and what
// either prints cannot drift apart.
#ifndef MPO_FIELDS_H
#define MPO_FIELDS_H

#include <istream>
#include <ostream>

#include "teplax_mpi.h"

namespace MPO {

class MPO_Typeobject;

class FieldVisitor {
public:
    virtual ~FieldVisitor() {}
    // A 4-byte integer; echoed "name = value".
    virtual void wire(const char* name, int& value) = 0;
    // An 8-byte integer (an address-sized stride); echoed "name = value".
    virtual void wire(const char* name, MPI_Aint& value) = 0;
    // A handle's 4-byte identity; echoed with the handle's own name.
    virtual void wire(const char* name, MPO_Typeobject& handle) = 0;
    // A 4-byte integer echoed "name=value", without the blanks.
    virtual void tight(const char* name, int& value) = 0;
    // Not on the channel: the echo shows text as it stands ("*buf").
    virtual void label(const char* text) = 0;
    // Not on the channel: the echo shows "name = " and the address.
    virtual void shown(const char* name, const void* address) = 0;
};

// The channel's side of a list: what only the echo shows is passed over,
// and a tight integer is an integer.
class FieldWire : public FieldVisitor {
public:
    void tight(const char* name, int& value) final { wire(name, value); }
    void label(const char*) final {}
    void shown(const char*, const void*) final {}
};

// Writes each travelling field in its place.
class FieldWriter final : public FieldWire {
public:
    explicit FieldWriter(std::ostream& os) : m_os(os) {}
    void wire(const char*, int& value) override;
    void wire(const char*, MPI_Aint& value) override;
    void wire(const char*, MPO_Typeobject& handle) override;

private:
    std::ostream& m_os;
};

// Reads the travelling fields back; after the first short read it reads
// nothing more, so the fields after it keep the values they had.
class FieldReader final : public FieldWire {
public:
    explicit FieldReader(std::istream& is) : m_is(is) {}
    void wire(const char*, int& value) override;
    void wire(const char*, MPI_Aint& value) override;
    void wire(const char*, MPO_Typeobject& handle) override;

private:
    std::istream& m_is;
    bool m_ok = true;
};

// The argument list of a call's echo, one ", " between two pieces.
class FieldEcho final : public FieldVisitor {
public:
    explicit FieldEcho(std::ostream& os) : m_os(os) {}
    void wire(const char* name, int& value) override;
    void wire(const char* name, MPI_Aint& value) override;
    void wire(const char* name, MPO_Typeobject& handle) override;
    void tight(const char* name, int& value) override;
    void label(const char* text) override;
    void shown(const char* name, const void* address) override;
    // The Fortran interface's trailing "ierror", the closing parenthesis
    // and the line end.
    std::ostream& finish();

private:
    std::ostream& next();

    std::ostream& m_os;
    bool m_first = true;
};

}  // namespace MPO

#endif
