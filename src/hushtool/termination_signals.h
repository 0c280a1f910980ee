#pragma once

#include <signal.h>

// SIGTERM, SIGINT and SIGHUP end hushtool as they would anyway, but first remove the output's
// temporary: a run that is stopped leaves no grades behind under a name nobody expects.

namespace hushtool {

// Holds the three signals back for its lifetime, so that the path to remove and the files it
// names change together; one that arrives meanwhile is handled when the object goes.
class TerminationSignalsHeld {
 public:
  TerminationSignalsHeld();
  ~TerminationSignalsHeld();
  TerminationSignalsHeld(const TerminationSignalsHeld&) = delete;
  TerminationSignalsHeld& operator=(const TerminationSignalsHeld&) = delete;

 private:
  sigset_t before_;
};

// The file a termination signal removes (nullptr: none). The text must live until it is
// replaced. The handlers are installed at the first call, except for a signal the program
// was started with ignored. Call it with the signals held.
void RemoveOnTerminationSignal(const char* path);

}  // namespace hushtool
