// Text of the application made safe for XML readers, for page links and for
// terminals, on tables of byte strings.
#include <gtest/gtest.h>

#include <string>

#include "mpo-safetext.h"

using namespace MPO;

namespace {

// Three functions are held to one table. Each byte that cannot stay is replaced on its own by a
// backslash, x and two upper-case hex digits, so the cut-off pair E2 82 gives two escapes, not one
// for the sequence. Well-formed UTF-8 passes unchanged, except for U+FFFE and U+FFFF.
TEST(SafeText, WhatXmlCannotCarryIsReplaced) {
    const struct {
        const char* what;
        // A std::string carries its own length, which the zero-byte row needs: built from a bare
        // literal, it would end at the zero.
        std::string in;
        std::string out;
    } cases[] = {
        {"plain text and markup", "a<b>&\"c\" ]]> d", "a<b>&\"c\" ]]> d"},
        {"tab, line feed, carriage return", "a\tb\nc\rd", "a\tb\nc\rd"},
        {"other control characters, DEL among them", "a\x01" "b\x1b[31m\x7f", "a\\x01b\\x1B[31m\\x7F"},
        {"a zero byte", std::string("a\0b", 3), "a\\x00b"},
        {"UTF-8 of two, three and four bytes", "M\xC3\xBCller \xE2\x82\xAC \xF0\x9F\x98\x80",
         "M\xC3\xBCller \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"a Latin-1 byte", "M\xFCller.c", "M\\xFCller.c"},
        {"a lone continuation byte", "a\x80z", "a\\x80z"},
        {"a cut-off sequence at the end", "ab\xE2\x82", "ab\\xE2\\x82"},
        {"a cut-off sequence before ASCII", "\xC3z", "\\xC3z"},
        {"an overlong form of '/'", "\xC0\xAF", "\\xC0\\xAF"},
        {"an overlong three-byte form", "\xE0\x80\xAF", "\\xE0\\x80\\xAF"},
        {"a surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
        {"U+FFFE and U+FFFF", "\xEF\xBF\xBE\xEF\xBF\xBF", "\\xEF\\xBF\\xBE\\xEF\\xBF\\xBF"},
        {"U+FFFD stays", "\xEF\xBF\xBD", "\xEF\xBF\xBD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
        {"U+10FFFF stays", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
        {"bytes that never begin a sequence", "\xF8\xFF", "\\xF8\\xFF"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(xmlSafe(c.in), c.out) << c.what;
        // The expected answer follows from the row itself: text counts as safe exactly when
        // escaping leaves it unchanged, the empty string included.
        EXPECT_EQ(isXmlSafe(c.in.data(), c.in.size()), c.in == c.out) << c.what;
        // Starting from a non-empty string shows that the call adds to its target instead of
        // overwriting it.
        std::string appended = "x";
        appendXmlSafe(appended, c.in.data(), c.in.size());
        EXPECT_EQ(appended, "x" + c.out) << c.what;
    }
}

// A reader that decodes the URL finds the very bytes of the path again.
TEST(SafeText, PagePathsBecomeUrlsOfTheSameFile) {
    // The percent sign is escaped too, so 100%.c becomes 100%25.c and decodes to one name only.
    // Slashes and valid UTF-8 stay, while a lone FC byte turns into %FC.
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"TEPLAX_HTML/MPI_Call_Nr12896_app.html", "TEPLAX_HTML/MPI_Call_Nr12896_app.html"},
        {"TEPLAX_HTML/a<b>&\"q\"]]>z.c.html", "TEPLAX_HTML/a<b>&\"q\"]]>z.c.html"},
        {"M\xFCller.c", "M%FCller.c"},
        {"M\xC3\xBCller.c", "M\xC3\xBCller.c"},
        {"a b\nc\x01", "a%20b%0Ac%01"},
        {"100%.c", "100%25.c"},
        {"x#y?z\\w", "x%23y%3Fz%5Cw"},
        {"\x7f", "%7F"},
    };
    for (const auto& c : cases) EXPECT_EQ(urlPath(c.in), c.out) << c.in;
}

// File names of portable characters only; distinct names stay distinct,
// since '+' itself is spelt out.
TEST(SafeText, PortableNamesSpellOutEveryOtherByte) {
    // A space becomes +20, and a name that already contains +20 becomes +2B20, so the two cannot
    // collide. Unlike in urlPath, valid UTF-8 is spelt out byte by byte.
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"ring_2-a.c", "ring_2-a.c"},
        {"a b.c", "a+20b.c"},
        {"a+20b.c", "a+2B20b.c"},
        {"ctl\x01\x1b[31m.c", "ctl+01+1B+5B31m.c"},
        {"M\xFCller.c", "M+FCller.c"},
        {"M\xC3\xBCller.c", "M+C3+BCller.c"},
        {"new\nline;rm *", "new+0Aline+3Brm+20+2A"},
        {std::string("a\0b", 3), "a+00b"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(portableName(c.in), c.out) << c.in;
}

TEST(SafeText, ControlCharactersShownEscapedForTheTerminal) {
    const struct {
        std::string in;
        // When true, a line feed is escaped as well; when false it stays, though a carriage return
        // is still escaped.
        bool lineEnds;
        std::string out;
    } cases[] = {
        {"plain\ttext\n", false, "plain\ttext\n"},
        {"name\nwith line end", true, "name\\nwith line end"},
        {"ESC\x1b[2J and CR\r", false, "ESC\\x1B[2J and CR\\r"},
        {"bell\x07 del\x7f", true, "bell\\x07 del\\x7F"},
        {"M\xFCller \xC3\xBC", true, "M\xFCller \xC3\xBC"},
        {"", true, ""},
    };
    for (const auto& c : cases) {
        std::string out;
        appendControlsEscaped(out, c.in.data(), c.in.size(), c.lineEnds);
        EXPECT_EQ(out, c.out) << c.in;
        // Both calls need the same flag, since a line feed counts as a control character only when
        // lineEnds is true.
        EXPECT_EQ(hasControls(c.in.data(), c.in.size(), c.lineEnds), c.in != c.out) << c.in;
    }
}

}  // namespace
