/*
 * Reads a quiz question from the game's current texts, works out the sum and finds the slot
 * holding its result, so a test can pick a right or a wrong answer on purpose. It also waits for
 * the menu and lists the events that mark a reveal's start and end.
 */
#include "e2e/quiz_kit.hpp"

#include <sstream>
#include <stdexcept>

namespace ms::e2e {

std::string promptObject(const std::string& quizScene) {
  return quizScene == "Play1" ? "operations" : "txtVypis";
}

std::optional<char> operationOf(const std::string& prompt) {
  std::istringstream in(prompt);
  long a = 0;
  std::string op;
  // Parts are split at white space: "9 * 81 = " yields 9 and "*", while "9*81" yields "*81" as the
  // sign and so nothing.
  if (!(in >> a >> op)) return std::nullopt;
  // The keyboard signs, or the ones a child learns at school.
  if (op == "+") return '+';
  if (op == "-" || op == "\u2212") return '-';
  if (op == "*" || op == "\u00d7") return '*';
  if (op == "/" || op == "\u00f7") return '/';
  return std::nullopt;
}

std::optional<long> solve(const std::string& prompt) {
  const auto op = operationOf(prompt);
  std::istringstream in(prompt);
  long a = 0, b = 0;
  std::string sign, equals;
  if (!op || !(in >> a >> sign >> b >> equals) || equals != "=") return std::nullopt;
  switch (*op) {
    case '+':
      return a + b;
    case '-':
      return a - b;
    case '*':
      return a * b;
    default:
      // Whole-number division drops a remainder, 7 / 2 giving 3, and a zero divisor counts as no
      // sum.
      return b != 0 ? std::optional<long>(a / b) : std::nullopt;
  }
}

Question readQuestion(Game& game, const std::string& quizScene, long shownAt) {
  game.awaitFrameAfter(shownAt);
  Question q;
  q.prompt = game.textNow(promptObject(quizScene));
  const auto result = solve(q.prompt);
  if (!result) throw std::runtime_error("the prompt is no sum: \"" + q.prompt + "\"");
  for (int i = 0; i < 3; ++i) {
    q.answers[static_cast<std::size_t>(i)] = game.textNow(kSlots[static_cast<std::size_t>(i)]);
    // The match is on exact text, and if two slots held the same number the later one would be
    // kept.
    if (q.answers[static_cast<std::size_t>(i)] == std::to_string(*result)) q.rightSlot = i;
  }
  if (q.rightSlot < 0) {
    throw std::runtime_error("no slot holds the answer to \"" + q.prompt + "\": " + q.answers[0] +
                             ", " + q.answers[1] + ", " + q.answers[2]);
  }
  return q;
}

void awaitMainMenu(Game& game) {
  game.await(scene("MainMenu"));
  // The chosen level's Play button shows a frame after the menu is built.
  game.await({"a Play button shown", [](const TraceEvent& e) {
                // Matches only names that begin with "play", so it accepts play1_plus and
                // play3_plus alike.
                return e.event == "shown" && e.object.rfind("play", 0) == 0;
              }});
}

std::vector<Match> revealShown() {
  std::vector<Match> ms;
  for (const std::string& s : kSlots) ms.push_back(hidden(s));
  for (const std::string& c : kRevealCopies) ms.push_back(shown(c));
  return ms;
}

std::vector<Match> revealEnded() {
  std::vector<Match> ms;
  // The slots go first because callers take the front event's frame as the start of the next
  // question.
  for (const std::string& s : kSlots) ms.push_back(shown(s));
  for (const std::string& c : kRevealCopies) ms.push_back(hidden(c));
  return ms;
}

}  // namespace ms::e2e
