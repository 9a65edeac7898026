#pragma once
// A turn-based match of the game service: its participants with their outcomes, and its end.

#include <functional>
#include <string>
#include <vector>

#include "Platform/Foundation/NSData.h"
#include "Platform/GameKit/GKError.h"

enum GKTurnBasedMatchOutcome {
  GKTurnBasedMatchOutcomeNone = 0,
  GKTurnBasedMatchOutcomeQuit = 1,
  GKTurnBasedMatchOutcomeWon = 2,
  GKTurnBasedMatchOutcomeLost = 3,
  GKTurnBasedMatchOutcomeTied = 4,
  GKTurnBasedMatchOutcomeTimeExpired = 5,
};

class GKTurnBasedParticipant : public NSObject {
  NS_CLASS(GKTurnBasedParticipant, NSObject)
 public:
  Ref<GKTurnBasedParticipant> initWithPlayerID(const std::string& playerID);
  const std::string& playerID() const { return playerID_; }
  GKTurnBasedMatchOutcome matchOutcome() const { return outcome_; }
  void setMatchOutcome(GKTurnBasedMatchOutcome outcome) { outcome_ = outcome; }

 private:
  std::string playerID_;
  GKTurnBasedMatchOutcome outcome_ = GKTurnBasedMatchOutcomeNone;
};

class GKTurnBasedMatch : public NSObject {
  NS_CLASS(GKTurnBasedMatch, NSObject)
 public:
  using ErrorHandler = std::function<void(const Ref<GKError>& error)>;

  Ref<GKTurnBasedMatch> initWithParticipants(std::vector<Ref<GKTurnBasedParticipant>> participants);
  const std::vector<Ref<GKTurnBasedParticipant>>& participants() const { return participants_; }
  const Ref<NSData>& matchData() const { return matchData_; }
  void setMatchData(const Ref<NSData>& data) { matchData_ = data; }

  // Asks the game service to end the match with the data; the handler runs on the main queue.
  void endMatchInTurnWithMatchDataCompletionHandler(const Ref<NSData>& data, ErrorHandler handler);

 private:
  std::vector<Ref<GKTurnBasedParticipant>> participants_;
  Ref<NSData> matchData_;
};
