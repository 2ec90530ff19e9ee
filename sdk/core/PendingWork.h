#pragma once

namespace nimbo {

// How many HTTP requests and worker tasks are under way: begun, and not yet handed back to the SDK
// loop (or dropped). A test or the desktop host that steps time itself waits for none before its next
// step, so that when an answer arrives does not depend on how fast the machine is.
class PendingWork {
public:
    static void begin();
    // `count` pieces of work ended at once (a queue dropped whole).
    static void end(long count = 1);
    static long count();
};

}  // namespace nimbo
