#include "mpo_String.h"

#include "mpo_serial.h"

namespace MPO {

std::ostream& MPO_String::debugout(std::ostream& os) const { return os << static_cast<const std::string&>(*this); }

std::ostream& MPO_String::save(std::ostream& os) const {
    os.write(data(), static_cast<std::streamsize>(size()));
    os.put('\0');
    return os;
}

std::istream& MPO_String::restore(std::istream& is) {
    std::string text;
    if (!serial::readName(is, text, std::string::npos)) is.setstate(std::ios::failbit);
    std::string::assign(text);
    return is;
}

// Lines of any length are taken whole: a long deadlock report or history
// must not be cut at its first long line.
void MPO_String::assign(std::stringstream* source) {
    clear();
    if (!source) return;
    std::string line;
    while (std::getline(*source, line)) {
        append(line);
        push_back('\n');
    }
}

}  // namespace MPO
