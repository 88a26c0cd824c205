#include "menu/spoken_texts.hpp"

#include <array>

#include "menu/progress_texts.hpp"
#include "platform/engine/translator.hpp"
#include "quiz/level_rules.hpp"

namespace ms::spoken {
namespace {

std::string translated(const Translate& tr, std::string_view english) {
  return tr ? tr(english) : std::string(english);
}

// In the order of the prompt's operator texts: " + ", " - ", " * ", " / ".
constexpr std::array<std::string_view, 4> kSaid{
    engine::N_("{} plus {}"), engine::N_("{} minus {}"),
    // TRANSLATORS: a multiplication said aloud, "7 times 8".
    engine::N_("{} times {}"), engine::N_("{} divided by {}")};
static_assert(kSaid.size() == quiz::kOperatorTexts.size());

std::string trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '=')) s.remove_suffix(1);
  return std::string(s);
}

}  // namespace

std::string question(std::string_view prompt, const Translate& tr) {
  for (std::size_t i = 0; i < quiz::kOperatorTexts.size(); ++i) {
    const std::size_t at = prompt.find(quiz::kOperatorTexts[i]);
    if (at == std::string_view::npos) continue;
    const std::string left = trimmed(prompt.substr(0, at));
    const std::string right = trimmed(prompt.substr(at + quiz::kOperatorTexts[i].size()));
    return progress_text::fill(translated(tr, kSaid[i]), {left, right});
  }
  return trimmed(prompt);
}

std::string result(bool right, int rightAnswer, const Translate& tr) {
  // TRANSLATORS: said aloud after a right answer.
  if (right) return translated(tr, engine::N_("Right"));
  // TRANSLATORS: said aloud after a wrong answer or a time-out: "Wrong, 9 is right".
  return progress_text::fill(translated(tr, engine::N_("Wrong, {} is right")),
                             {std::to_string(rightAnswer)});
}

std::string secondsLeft(int seconds, const Translate& tr) {
  return progress_text::fill(translated(tr, engine::N_("{} seconds left")),
                             {std::to_string(seconds)});
}

std::string score(std::string_view title, int right, int wrong, const Translate& tr) {
  // TRANSLATORS: the score screen said aloud: "Addition - Easy: 9 right, 1 wrong".
  return progress_text::fill(translated(tr, engine::N_("{}: {} right, {} wrong")),
                             {std::string(title), std::to_string(right), std::to_string(wrong)});
}

}  // namespace ms::spoken
