/*
 * Swaps in handlers for the stop signals on construction and puts the earlier ones back on
 * destruction; the handler only stores the signal's number for caught() to read.
 */
#include "platform/engine/StopSignals.h"

#include <array>
#include <csignal>

namespace platform {
namespace {

constexpr std::array<int, 3> kStopSignals{SIGINT, SIGTERM, SIGHUP};

// This type can be written from a signal handler, where little else is allowed.
volatile std::sig_atomic_t caughtSignal = 0;
std::array<struct sigaction, kStopSignals.size()> previous{};

void OnStopSignal(int signal) { caughtSignal = signal; }

}  // namespace

StopSignals::StopSignals() {
  // Cleared before the handlers go in, so a signal arriving during setup is kept.
  caughtSignal = 0;
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  action.sa_flags = static_cast<int>(SA_RESETHAND);
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
    sigaction(kStopSignals[i], nullptr, &previous[i]);
    if (previous[i].sa_handler != SIG_IGN) sigaction(kStopSignals[i], &action, nullptr);
  }
}

StopSignals::~StopSignals() {
  for (std::size_t i = 0; i < kStopSignals.size(); ++i) sigaction(kStopSignals[i], &previous[i], nullptr);
}

int StopSignals::caught() { return caughtSignal; }

}  // namespace platform
