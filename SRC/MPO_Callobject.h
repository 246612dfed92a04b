// Common part of every call object: the call's source location and thread
// rank, the header that begins its bytes on the channel, and the client's
// side of one checked call.
#ifndef MPO_CALLOBJECT_H
#define MPO_CALLOBJECT_H

#include <string>
#include <type_traits>

#include "MPO_Fields.h"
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
    // The header, then the fields of the class's list: no class writes or
    // reads its bytes by hand, so the two cannot drift apart.
    std::ostream& save(std::ostream& os) const final;
    std::istream& restore(std::istream& is) final;
    // The call's name and its fields in parentheses, one line.
    std::ostream& debugout(std::ostream& os) const override;
    virtual int checkPrerequisites() = 0;
    virtual int callNativeMPI() = 0;
    virtual int callDebugServer();
    // The name of the call table's row for the class's id.
    std::string getCallname() const;

    // The real MPI function of a call bound to its arguments, as
    // followHandles runs it; it refers to a callable that outlives it.
    class RealFunction {
    public:
        template <class F, class = std::enable_if_t<!std::is_same<std::decay_t<F>, RealFunction>::value>>
        RealFunction(F&& callable)
            : m_callable(const_cast<void*>(static_cast<const void*>(&callable))),
              m_invoke(&invoke<std::remove_reference_t<F>>) {}
        int operator()() const { return m_invoke(m_callable); }

    private:
        template <class F>
        static int invoke(void* callable) {
            return (*static_cast<F*>(callable))();
        }
        void* m_callable;
        int (*m_invoke)(void*);
    };

    // The real call with what it does to the registries and trackers: the
    // handles it makes, commits or frees.  A call made while another call
    // is being handled runs only this (no check, no usage record, no round
    // trip), so that its handles are known as if it had been made at the
    // top level; callNativeMPI runs it after the checks.  The default
    // changes nothing.
    virtual int followHandles(const RealFunction& real) { return real(); }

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
    // The class's fields in the order of the call's arguments; the default
    // has none.
    virtual void fields(FieldVisitor&) {}

private:
    // Marks the object bad when the stream failed; returns the stream.
    std::istream& finishRestore(std::istream& is);
    void saveHeader(std::ostream& os) const;
    // False when the bytes ended within the header.
    bool restoreHeader(std::istream& is);

    int m_line = 0;
    char* m_file = nullptr;
    int m_threadRank = 0;
    char* m_ownedFile = nullptr;
    bool m_bad = false;
};

// A call class of the call table: Base is its family, Id its row's id.
template <class Base, MPO_CALL_ID Id>
class MPO_Call : public Base {
public:
    using Base::Base;
    static constexpr MPO_CALL_ID kId = Id;
    int getId() const override { return Id; }
};

}  // namespace MPO

#endif
