// What a program of Kel's sets for its whole process before its application object exists.
#pragma once

namespace ProcessSetup {

// On Windows: Qt's regular expressions without their JIT compiler. Its
// per-thread stack is released as a thread ends, and that release faults
// inside the mingw thread library's exit, so a thread that matched once (the
// register's) never ends and the program never ends with it. Matching
// without the JIT gives the same results. And the standard output and error
// in binary mode, so that lines end as the program writes them (LF), not as
// the C library's text mode makes them (CR LF). Nothing to do on Linux.
void BeforeApplication();

}
