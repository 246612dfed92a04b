// A text that can travel inside a larger object: its bytes and a zero byte.
#ifndef MPO_STRING_H
#define MPO_STRING_H

#include <sstream>
#include <string>

#include "MPO_Object.h"

namespace MPO {

class MPO_String : public std::string, public MPO_Object {
public:
    MPO_String() {}
    MPO_String(const char* text) : std::string(text ? text : "") {}
    MPO_String(const std::string& text) : std::string(text) {}
    ~MPO_String() override {}

    int getFamilyId() const override { return FAMILY_ID_AUXILIARY; }
    int getId() const override { return AUXILIARY_ID_STRING; }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;

    // Replaces the text with the stream's lines, each ended by "\n".
    void assign(std::stringstream* source);
    std::string getCallname() const { return *this; }
};

}  // namespace MPO

#endif
