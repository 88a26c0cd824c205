#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "e2e/game.hpp"

namespace ms::e2e {

// Names the quiz scenes give their objects.
inline const std::array<std::string, 3> kSlots{"1", "2", "3"};
inline const std::array<std::string, 3> kRevealCopies{"a1", "b1", "c1"};
inline const std::array<std::string, 3> kRightMarkers{"firstCorrect", "secondCorrect",
                                                      "thirdCorrect"};
inline const std::array<std::string, 3> kWrongMarkers{"firstInCorrect", "secondInCorrect",
                                                      "thirdInCorrect"};
std::string promptObject(const std::string& quizScene);  // "operations" in Play1, else "txtVypis"

// A question as the child sees it, and which slot (0..2) holds its answer.
struct Question {
  std::string prompt;
  std::array<std::string, 3> answers;
  int rightSlot = -1;
};

// The sign of a prompt such as "9 * 81 = " as one of + - * /, and its result;
// nothing when it is no sum.
std::optional<char> operationOf(const std::string& prompt);
std::optional<long> solve(const std::string& prompt);

// The question on screen once the game has settled the frame `shownAt`
// (slots show one frame, their numbers come the next).
Question readQuestion(Game& game, const std::string& quizScene, long shownAt);

// The intro played (or failed) and the main menu is up, its Play button too.
void awaitMainMenu(Game& game);

// The reveal of an answered question: the reveal copies shown, the three slots hidden.
std::vector<Match> revealShown();
std::vector<Match> revealEnded();

}  // namespace ms::e2e
