#pragma once
// While a StopSignals lives, the signals that politely end a program, SIGINT (Ctrl+C), SIGTERM (kill)
// and SIGHUP (the terminal closed), are caught instead of ending the process at once, so the backend's
// loop can see caught() and quit in order, with the quit-time save. Each handler removes itself when it
// fires: a second signal of the same kind ends the process at once if the game hangs. A signal that the
// process started with ignored (nohup, a background job's SIGINT) stays ignored. One lives at a time.

namespace platform {

class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The signal that came since this one was made, 0 while none has.
  static int caught();
};

}  // namespace platform
