/*
 * Holds the installed game service and the default behaviour of its requests. Each default request
 * ignores its other arguments and posts its handler to the main queue with empty results and an
 * unavailable error, so no handler runs before the request returns. A replacement service
 * overrides the virtual methods and is picked up by the next call to shared.
 */
#include "Platform/GameKit/GKGameService.h"

#include <mutex>

#include "Platform/Foundation/dispatch.h"

namespace {
std::mutex serviceLock;

// Callers must hold serviceLock, as the reference gives direct access to the shared slot.
std::shared_ptr<GKGameService>& installed() {
  static auto* service = new std::shared_ptr<GKGameService>(std::make_shared<GKGameService>());  // lives for the run
  return *service;
}

// Every answer of the unavailable service arrives on the main queue, as a real one's would.
template <class Handler, class... Args>
void answerLater(Handler handler, Args... args) {
  if (!handler) return;
  // The results are captured by value because the request has returned by the time the handler
  // runs.
  dispatch_async_main([handler = std::move(handler), args...] { handler(args...); });
}
}  // namespace

void GKGameService::authenticateLocalPlayer(const Ref<GKLocalPlayer>&, GKLocalPlayer::ErrorHandler handler) {
  answerLater(std::move(handler), GKError::serviceUnavailable());
}

void GKGameService::loadPlayers(const std::vector<std::string>&, GKPlayer::PlayersHandler handler) {
  answerLater(std::move(handler), std::vector<Ref<GKPlayer>>(), GKError::serviceUnavailable());
}

void GKGameService::loadScores(const Ref<GKLeaderboard>&, GKLeaderboard::ScoresHandler handler) {
  answerLater(std::move(handler), std::vector<Ref<GKScore>>(), GKError::serviceUnavailable());
}

void GKGameService::loadCategories(GKLeaderboard::CategoriesHandler handler) {
  // The two empty lists stand for categories and titles, in the handler's order.
  answerLater(std::move(handler), std::vector<std::string>(), std::vector<std::string>(),
              GKError::serviceUnavailable());
}

void GKGameService::reportScore(const Ref<GKScore>&, GKScore::ErrorHandler handler) {
  answerLater(std::move(handler), GKError::serviceUnavailable());
}

void GKGameService::endTurnBasedMatch(const Ref<GKTurnBasedMatch>&, const Ref<NSData>&,
                                      GKTurnBasedMatch::ErrorHandler handler) {
  answerLater(std::move(handler), GKError::serviceUnavailable());
}

void GKGameService::findMatch(long, long, GKMatchmaker::MatchHandler handler) {
  answerLater(std::move(handler), Ref<GKMatch>(), GKError::serviceUnavailable());
}

std::shared_ptr<GKGameService> GKGameService::shared() {
  // The lock covers only the copy of the pointer; requests on the service run outside it.
  std::lock_guard hold(serviceLock);
  return installed();
}

std::shared_ptr<GKGameService> GKGameService::setShared(std::shared_ptr<GKGameService> service) {
  std::lock_guard hold(serviceLock);
  // Copied first, because the next line overwrites the slot.
  auto previous = installed();
  installed() = service ? std::move(service) : std::make_shared<GKGameService>();
  return previous;
}
