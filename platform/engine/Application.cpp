/*
 * Keeps the quitting handlers by id, runs them in the order they were added, and resets the quit
 * request and frame settings.
 */
#include "platform/engine/Application.h"

#include <algorithm>

#ifndef TONEPATH_VERSION
#define TONEPATH_VERSION "0.0.0"
#endif

namespace platform {

std::string Application::version() { return TONEPATH_VERSION; }

int Application::AddQuittingHandler(std::function<void()> handler) {
  // Ids count up and are not handed out again after a removal.
  const int id = nextHandlerId_++;
  quittingHandlers_.push_back({id, std::move(handler)});
  return id;
}

void Application::RemoveQuittingHandler(int id) {
  std::erase_if(quittingHandlers_, [id](const Handler& h) { return h.id == id; });
}

// Handlers and the data path are left as they are.
void Application::ResetFrameSettings() {
  quitRequested_ = false;
  targetFrameRate = -1;
  vSyncCount = 1;
  runInBackground = false;
  fullScreen = false;
}

void Application::RunQuittingHandlers() {
  // A handler may remove itself; run over a copy.
  const std::vector<Handler> handlers = quittingHandlers_;
  // A handler added or removed during this loop changes only later runs.
  for (const Handler& h : handlers) h.run();
}

}  // namespace platform
