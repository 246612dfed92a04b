// Functions for a debugger to stop on, one per message type.  This file is
// built without optimisation and with debug information so that each hook
// keeps its own frame and its argument stays readable.
#include "mpo-debugserver.h"

namespace MPO {

__attribute__((noinline)) int DebugServer::insertBreakpointTeplaxError(char* message) {
    volatile char* keep = message;
    (void)keep;
    return 0;
}

__attribute__((noinline)) int DebugServer::insertBreakpointTeplaxWarning(char* message) {
    volatile char* keep = message;
    (void)keep;
    return 0;
}

__attribute__((noinline)) int DebugServer::insertBreakpointTeplaxNote(char* message) {
    volatile char* keep = message;
    (void)keep;
    return 0;
}

}  // namespace MPO
