#include "mpo-serverlog.h"

#include <dirent.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "MPO_LogASCII.h"
#include "MPO_LogCube.h"
#include "MPO_LogHTML.h"
#include "MPO_OutputFile.h"

namespace MPO {

MPO_LogFile* createServerLog(int logfileType, DebugServer& server) {
    // The server's process is the checker's alone: a limit on the size of
    // files makes a write fail, which is said, rather than end the server.
    std::signal(SIGXFSZ, SIG_IGN);
    switch (logfileType) {
        case 0:
            return new MPO_LogASCII("TeplaxLog.txt");
        case 1:
            return new MPO_LogHTML("TeplaxLog.html", true);
        case 2:
            return new MPO_LogCube(&server, "TeplaxLog.cube");
        default:
            std::cerr << "Teplax: TEPLAX_LOGFILE_TYPE " << logfileType << " selects no log; findings are not written."
                      << std::endl;
            return nullptr;
    }
}

namespace {

std::string executableOf(const std::string& pid) {
    char path[4096];
    const ssize_t n = ::readlink(("/proc/" + pid + "/exe").c_str(), path, sizeof path - 1);
    return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string();
}

// Whether another process runs this program as a child of this process's
// parent: another rank of the job on this node.  An ended one that its
// parent has not yet reaped no longer counts.
bool peerRunning() {
    const pid_t parent = ::getppid();
    if (parent <= 1) return false;
    const std::string self = std::to_string(static_cast<long>(::getpid()));
    const std::string program = executableOf(self);
    if (program.empty()) return false;
    DIR* proc = ::opendir("/proc");
    if (proc == nullptr) return false;
    bool running = false;
    while (dirent* entry = ::readdir(proc)) {
        const std::string pid = entry->d_name;
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos || pid == self) continue;
        std::ifstream stat("/proc/" + pid + "/stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        // pid (name) state ppid ...: the name may hold blanks and brackets.
        const std::string::size_type close = line.rfind(')');
        if (close == std::string::npos) continue;
        char state = '?';
        long ppid = -1;
        std::istringstream rest(line.substr(close + 1));
        rest >> state >> ppid;
        if (ppid != static_cast<long>(parent) || state == 'Z' || state == 'X') continue;
        if (executableOf(pid) == program) {
            running = true;
            break;
        }
    }
    ::closedir(proc);
    return running;
}

}  // namespace

int serverExitStatus() {
    if (!outputLost()) return 0;
    std::cerr << "Teplax: not everything could be written to the files of this run (see above); the job ends with "
                 "status 1."
              << std::endl;
    while (peerRunning()) ::usleep(10000);
    return 1;
}

void endServerProcess(int status) {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(status);
}

}  // namespace MPO
