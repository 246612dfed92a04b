// The debug server's pauses, in microseconds.
#ifndef MPO_TIMER_H
#define MPO_TIMER_H

namespace MPO {

class MPO_Timer {
public:
    void sleep(long microseconds);
};

}  // namespace MPO

#endif
