// Text of the application (file names, call echoes, message texts) made safe
// for the files that show it: XML and HTML readers of the logs and pages,
// browsers following a page link, and terminals that print the text log.
#ifndef MPO_SAFETEXT_H
#define MPO_SAFETEXT_H

#include <cstddef>
#include <string>

namespace MPO {

// Appends text with every byte that XML 1.0 cannot carry, and DEL, which
// HTML cannot, replaced by "\xNN" (NN its value in upper-case hex): control
// characters other than tab, line feed and carriage return, and every byte
// that is not part of a well-formed UTF-8 sequence of a character XML
// allows (overlong forms, surrogates, U+FFFE, U+FFFF, values above
// U+10FFFF, cut-off sequences).
// Everything else, markup included, is copied unchanged.
void appendXmlSafe(std::string& out, const char* text, std::size_t size);
std::string xmlSafe(const std::string& text);
// Whether appendXmlSafe would copy text unchanged.
bool isXmlSafe(const char* text, std::size_t size);

// A path made into a relative URL that names the same file: '%', control
// characters, space and every byte that XML cannot carry become "%NN", so
// that a reader decodes the URL back to the very bytes of the path.
std::string urlPath(const std::string& path);

// A name made of the portable file-name characters (letters, digits, '.',
// '_', '-') only: every other byte becomes '+' and its value in two
// upper-case hex digits, so that distinct names stay distinct.
std::string portableName(const std::string& name);

// Appends text with control characters shown escaped, for a file that is
// read on a terminal: "\n" (only when lineEnds), "\r" and "\xNN"
// for the others; tab, and a line end when lineEnds is false, stay.
void appendControlsEscaped(std::string& out, const char* text, std::size_t size, bool lineEnds);
// Whether text holds a byte that appendControlsEscaped would change.
bool hasControls(const char* text, std::size_t size, bool lineEnds);

}  // namespace MPO

#endif
