/*
 * Walks byte strings once from front to back and copies them to an output string, replacing the
 * bytes that the target format cannot carry with a prefix and two hex digits. The XML and URL
 * functions share one UTF-8 decoder, which decides how many bytes to keep together; the file-name
 * and terminal functions judge each byte alone. The XML and terminal functions copy unchanged
 * stretches as whole runs and flush the last run after the loop. No state is kept between calls.
 */
#include "mpo-safetext.h"

namespace MPO {

namespace {

const char kHex[] = "0123456789ABCDEF";

void appendHexByte(std::string& out, const char* prefix, unsigned char byte) {
    out += prefix;
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
}

// The length of the well-formed UTF-8 sequence at p that encodes a
// character XML 1.0 allows, or 0 when there is none.  DEL is a control
// character too: XML takes it, HTML does not.
std::size_t xmlCharLength(const unsigned char* p, const unsigned char* end) {
    // Read before any length check, so callers must pass p < end.
    const unsigned c = p[0];
    if (c < 0x80) return (c >= 0x20 && c != 0x7F) || c == 0x09 || c == 0x0A || c == 0x0D ? 1 : 0;
    std::size_t length = 0;
    unsigned long code = 0, least = 0;
    // Lead bytes 0xC0 and 0xC1 could only start overlong forms, so the range begins at 0xC2; a
    // stray continuation byte matches no range either.
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
        code = c & 0x1F;
        least = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        code = c & 0x0F;
        least = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        code = c & 0x07;
        least = 0x10000;
    } else {
        return 0;
    }
    // Must come before the loop, which would otherwise read past end on a cut-off sequence.
    if (static_cast<std::size_t>(end - p) < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        code = (code << 6) | (p[i] & 0x3F);
    }
    // E0 80 AF decodes to 0x2F, below the 0x800 that three bytes must reach, so it is refused as
    // overlong; F4 90 80 80 gives 0x110000, above the limit.
    if (code < least || code > 0x10FFFF) return 0;
    if (code >= 0xD800 && code <= 0xDFFF) return 0;
    if (code == 0xFFFE || code == 0xFFFF) return 0;
    return length;
}

// Bytes from 0x80 up are not controls here, so UTF-8 text passes through unexamined.
bool isControl(unsigned char c, bool lineEnds) {
    if (c == '\t') return false;
    if (c == '\n') return lineEnds;
    return c < 0x20 || c == 0x7F;
}

}  // namespace

bool isXmlSafe(const char* text, std::size_t size) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    const unsigned char* end = p + size;
    while (p < end) {
        // Printable ASCII, the common case, without the decoder.
        if (*p >= 0x20 && *p < 0x7F) {
            ++p;
            continue;
        }
        const std::size_t length = xmlCharLength(p, end);
        if (length == 0) return false;
        p += length;
    }
    return true;
}

void appendXmlSafe(std::string& out, const char* text, std::size_t size) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    const unsigned char* end = p + size;
    const unsigned char* clean = p;  // start of the run not yet copied
    while (p < end) {
        if (*p >= 0x20 && *p < 0x7F) {
            ++p;
            continue;
        }
        const std::size_t length = xmlCharLength(p, end);
        if (length != 0) {
            p += length;
            continue;
        }
        out.append(reinterpret_cast<const char*>(clean), static_cast<std::size_t>(p - clean));
        appendHexByte(out, "\\x", *p);
        // Skips only the one bad byte, so that those after it are judged afresh: E2 82 41 becomes
        // "\xE2\x82A", keeping the A.
        clean = ++p;
    }
    out.append(reinterpret_cast<const char*>(clean), static_cast<std::size_t>(p - clean));
}

std::string xmlSafe(const std::string& text) {
    if (isXmlSafe(text.data(), text.size())) return text;
    std::string out;
    out.reserve(text.size() + 16);
    appendXmlSafe(out, text.data(), text.size());
    return out;
}

std::string urlPath(const std::string& path) {
    std::string out;
    out.reserve(path.size());
    const unsigned char* p = reinterpret_cast<const unsigned char*>(path.data());
    const unsigned char* end = p + path.size();
    while (p < end) {
        const unsigned char c = *p;
        // A well-formed character is copied whole; a byte of a malformed sequence falls through to
        // the test below and is escaped alone.
        if (c >= 0x80) {
            const std::size_t length = xmlCharLength(p, end);
            if (length != 0) {
                out.append(reinterpret_cast<const char*>(p), length);
                p += length;
                continue;
            }
        }
        // '#' and '?' would end the path, '\' counts as '/' for a browser.
        if (c <= 0x20 || c >= 0x7F || c == '%' || c == '#' || c == '?' || c == '\\') {
            appendHexByte(out, "%", c);
        } else {
            out += static_cast<char>(c);
        }
        ++p;
    }
    return out;
}

std::string portableName(const std::string& name) {
    std::string out;
    out.reserve(name.size());
    for (const char ch : name) {
        const unsigned char c = static_cast<unsigned char>(ch);
        // '+' is not in the set, so it becomes "+2B" and cannot be mistaken for an escape; "a/b"
        // becomes "a+2Fb", a single name without a separator.
        const bool portable = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                              c == '_' || c == '-';
        if (portable) {
            out += ch;
        } else {
            appendHexByte(out, "+", c);
        }
    }
    return out;
}

bool hasControls(const char* text, std::size_t size, bool lineEnds) {
    for (std::size_t i = 0; i < size; ++i) {
        if (isControl(static_cast<unsigned char>(text[i]), lineEnds)) return true;
    }
    return false;
}

void appendControlsEscaped(std::string& out, const char* text, std::size_t size, bool lineEnds) {
    std::size_t clean = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!isControl(c, lineEnds)) continue;
        out.append(text + clean, i - clean);
        // Reached only when lineEnds is true, since isControl otherwise lets a line feed pass.
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            appendHexByte(out, "\\x", c);
        }
        clean = i + 1;
    }
    out.append(text + clean, size - clean);
}

}  // namespace MPO
