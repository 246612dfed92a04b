// File name and line of an application call; line 0 means unknown.
#ifndef MPO_SOURCELOCATION_H
#define MPO_SOURCELOCATION_H

#include <istream>
#include <ostream>
#include <string>

namespace MPO {

class MPO_SourceLocation {
public:
    MPO_SourceLocation() {}
    // Borrows file: the caller keeps the characters alive.
    MPO_SourceLocation(char* file, int line) : m_file(file), m_line(line) {}
    // Borrows as well. The cast only makes the pointer fit m_file, through which nothing is
    // written.
    MPO_SourceLocation(const char* file, int line) : m_file(const_cast<char*>(file)), m_line(line) {}
    // Copies the name, so a temporary string will do; a string literal picks the const char*
    // constructor instead.
    MPO_SourceLocation(std::string file, int line);
    // The copy of a known location owns its name even if other borrows it, and so may outlive the
    // caller's characters.
    MPO_SourceLocation(const MPO_SourceLocation& other);
    MPO_SourceLocation& operator=(const MPO_SourceLocation& other);
    ~MPO_SourceLocation();

    int getFamilyId() const { return 4; }
    int getId() const { return 3; }
    std::string getCallname() const { return "MPO_SourceLocation"; }
    // Gives an empty string, not null, when there is no name.
    const char* getFileName() const { return m_file ? m_file : ""; }
    int getCodeline() const { return m_line; }
    // Every line but 0 counts as known, so -3 is valid too.
    bool isValidLocation() const { return m_line != 0; }

    std::ostream& debugout(std::ostream& os) const;
    std::ostream& save(std::ostream& os) const;
    std::istream& restore(std::istream& is);

private:
    void release();
    void own(const std::string& name);

    char* m_file = nullptr;
    int m_line = 0;
    // Null while the name is borrowed; otherwise the same pointer as m_file, and freed by
    // release().
    char* m_owned = nullptr;
};

inline std::ostream& operator<<(std::ostream& os, const MPO_SourceLocation& loc) { return loc.debugout(os); }

}  // namespace MPO

#endif
