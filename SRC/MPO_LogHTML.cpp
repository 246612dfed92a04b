/*
 * Builds an HTML page whose table grows by one row per message. getMsg makes the row in memory,
 * escapes the application's text and writes the row to the base class's stream. The closing tags
 * reach the file in two ways: flushOfstream puts them into the stream and sets trailerWritten, so
 * the next row must first step back over them, while sync has the output file add them as a tail,
 * which needs no step back here. Nothing is logged unless isOpen is set, and unsynced tells sync
 * whether there is anything new.
 */
#include "MPO_LogHTML.h"

#include <ctime>

#include "mpo-envvar.h"
#include "mpo-safetext.h"
#include "mpo_MsgObject.h"

namespace MPO {

namespace {

const char kTrailer[] = "</table></body></html>\n";
// The terminating zero is not counted: 23 bytes, exactly what is written and what seekp later
// steps back over.
const std::streamoff kTrailerLength = sizeof kTrailer - 1;

struct Column {
    const char* tag;
    const char* title;
};
const Column kColumns[] = {
    {"<td bgcolor=#DD9999>", "Timestamp"}, {"<td bgcolor=#99DD99>", "Rank"},    {"<td bgcolor=#99DDDD>", "Thread"},
    {"<td bgcolor=#9999DD>", "Type"},      {"<td bgcolor=#DDDD99>", "Message"}, {"<td bgcolor=#DD99DD>", "Location"},
    {"<td bgcolor=#99DDDD>", "MPI-Standard Background Information"},
};

}  // namespace

std::string MPO_LogHTML::escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // Each character is looked at once, so the & of an entity just added is not escaped again: a<b
    // becomes a&lt;b.
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

MPO_LogHTML::MPO_LogHTML(std::string fileName, bool withStandardColumn_)
    : MPO_LogASCII(), withStandardColumn(withStandardColumn_), cubePage(false) {
    initMPIStandardReferencer();
    // isOpen is set only once the header is in the stream; if the file cannot be created it is
    // left alone, and the other methods return 0 at once.
    if (createOfstream(fileName)) {
        printHeader();
        isOpen = true;
    }
}

MPO_LogHTML::MPO_LogHTML(int directory, const std::string& directoryName, const std::string& pageName)
    : MPO_LogASCII(), withStandardColumn(false), cubePage(true) {
    fileKind = "page of the CUBE log";
    initMPIStandardReferencer();
    // A negative directory means there is no page directory; the empty name is then passed on in
    // place of the page's name.
    if (createOfstream(directory < 0 ? std::string() : pageName, directory, directoryName + "/" + pageName)) {
        printHeader();
        isOpen = true;
    }
}

MPO_LogHTML::~MPO_LogHTML() {
    // Closed here because the base destructor can no longer reach this class's closeLog.
    if (isOpen) MPO_LogHTML::closeLog();
}

int MPO_LogHTML::printHeader() {
    if (!logStream) return 0;
    char stamp[128] = "";
    std::time_t now = std::time(nullptr);
    std::strftime(stamp, sizeof stamp, "%c.\n", std::localtime(&now));
    std::ostream& os = *logStream;
    os << "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">" << '\n'
       << "<html>" << '\n'
       << "<head>" << '\n'
       << "<title>TEPLAX HTML Logfile</title>" << '\n'
       << "</head>" << '\n'
       << "<body>" << '\n'
       << "<p> TEPLAX Logfile, date: " << stamp << "</p>" << '\n'
       << "<table border=\"0\" width=\"100%\" cellspacing=\"1\" cellpadding=\"1\">" << '\n'
       << "<tr>" << '\n';
    // The standard column is the last entry of kColumns, so leaving it out only shortens the loop.
    // getMsg must write the same number of cells per row.
    const int columns = withStandardColumn ? 7 : 6;
    for (int i = 0; i < columns; ++i) os << kColumns[i].tag << kColumns[i].title << "</td>" << '\n';
    os << "</tr>" << '\n';
    unsynced = true;
    return 1;
}

int MPO_LogHTML::printTrailer() {
    if (!isOpen) return 0;
    *logStream << kTrailer;
    return 1;
}

int MPO_LogHTML::getMsg(MPO_MsgObject& msg) {
    if (!isOpen) return 0;
    const bool trailerWasThere = trailerWritten;
    if (trailerWritten) {
        // The row overwrites the closing tags. Its own cell tags are already longer than 23 bytes,
        // so nothing of the old trailer remains behind it.
        logStream->seekp(-kTrailerLength, std::ios::cur);
        trailerWritten = false;
    }
    entry.str(std::string());
    // The stream is reused for every row: str drops the old text, clear resets the error flags.
    entry.clear();
    entry << "<tr>"
          << "<td bgcolor=#FFBBBB>" << msg.getTimestamp() << "</td>"
          << "<td bgcolor=#BBFFBB>";
    if (msg.getRank() == -1)
        entry << "Global";
    else
        entry << msg.getRank();
    entry << "</td>"
          << "<td bgcolor=#BBFFFF>" << msg.getThreadRank() << "</td>"
          << "<td bgcolor=#BBBBFF>" << msg.getMessageTypeString() << "</td>"
          << "<td bgcolor=#FFFFBB>";
    std::string text = escape(msg.getText());
    // This must come after escape, which would otherwise turn the <br> into visible text.
    for (size_t pos = 0; (pos = text.find('\n', pos)) != std::string::npos;) text.replace(pos, 1, "<br>");
    switch (msg.getOutputType()) {
        case MPO_OUTPUT_TYPE_TEXT:
            entry << "Text: " << text;
            break;
        case MPO_OUTPUT_TYPE_CALL:
            entry << "Call: " << escape(msg.getCallinfo());
            break;
        case MPO_OUTPUT_TYPE_TEXT_AND_CALL:
            entry << "Text: " << text << "<br>"
                  << "Call: " << escape(msg.getCallinfo());
            break;
        default:
            break;
    }
    std::ostringstream where;
    msg.getSourceLocation().debugout(where);
    entry << "</td>"
          << "<td bgcolor=#FFBBFF>" << escape(where.str()) << "</td>";
    if (withStandardColumn) {
        entry << "<td bgcolor=#BBFFFF>";
        // The cell is written even without a link, so that the row keeps its seven columns.
        if (hasStandardPage(msg.getErrorCode()))
            entry << "<a href=\"file://" << escape(localPathToMPIStandard(msg.getErrorCode())) << "\">Infos see MPI-Standard</a>";
        entry << "</td>";
    }
    entry << "</tr>\n";
    const std::string row = entry.str();
    // The check runs on the finished row and so covers all cells at once; only a row that fails it
    // goes through xmlSafe.
    if (!isXmlSafe(row.data(), row.size())) {
        *logStream << xmlSafe(row);
    } else {
        *logStream << row;
    }
    unsynced = true;
    // A page's file is brought up to date by the CUBE log; rows of this log
    // reach the file at the server's next sync, an Error at once.
    if (!cubePage && (msg.getMsgType() == MPO_MSG_TYPE_ERROR || trailerWasThere || LOGFLUSH_TYPE == 1)) flushOfstream();
    return 1;
}

int MPO_LogHTML::flushOfstream() {
    if (!isOpen) return 0;
    if (!trailerWritten) {
        printTrailer();
        trailerWritten = true;
    }
    file.flushOut();
    unsynced = false;
    return 1;
}

int MPO_LogHTML::sync(bool) {
    if (!isOpen || !unsynced) return 0;
    if (trailerWritten) {
        file.flushOut();
    } else {
        // The file object moves its own position back before the tail, so trailerWritten stays
        // false and the next row must not seek.
        file.flushWithTail(kTrailer, static_cast<std::size_t>(kTrailerLength));
    }
    unsynced = false;
    return 1;
}

int MPO_LogHTML::unflushOfstream() {
    if (!isOpen) return 0;
    if (trailerWritten) {
        logStream->seekp(-kTrailerLength, std::ios::cur);
        trailerWritten = false;
    }
    return 1;
}

int MPO_LogHTML::closeLog() {
    if (!isOpen) return 0;
    // A trailer already in the stream is taken back first, so that whatever the base class writes
    // on closing starts where the trailer began.
    unflushOfstream();
    return MPO_LogASCII::closeLog();
}

}  // namespace MPO
