/*
 * Shows one operation's facts as a grid and reports the record behind a tapped cell. The start and
 * the tabs both go through show(), which reads the journal once into known_ and now_ and then has
 * the grid and the practise line drawn from them. layOut() also fills cellFacts_, the map from
 * cell index to fact that tapped() relies on. A tap reads these copies and not the journal, so its
 * figures are those of the last show().
 */
#include "menu/fact_grid_screen.hpp"

#include <algorithm>
#include <cstdio>

#include "menu/progress_texts.hpp"
#include "names/build_list.hpp"
#include "platform/engine/engine.hpp"
#include "practice/book_facts.hpp"
#include "practice/fact_grid.hpp"
#include "practice/practice_source.hpp"
#include "practice/round_plan.hpp"
#include "practice/teaching_order.hpp"

namespace ms {
namespace {

using engine::N_;
using practice::FactState;

constexpr int kGridLeft = 20;
constexpr int kGridTop = 296;
constexpr int kGridHeight = 1000;  // down to the legend
constexpr int kGridSide = 1040;
constexpr int kNextShown = 8;

// Cell colours: each state is also marked in the cell itself.
constexpr ui::Color kNotSeen = ui::rgb(0xFFFFFF);
constexpr ui::Color kLearning = ui::rgb(0xFFE08A);
constexpr ui::Color kFluent = ui::rgb(0x9BE3A8);

ui::Color colourOf(FactState state) {
  return state == FactState::Fluent ? kFluent : state == FactState::Learning ? kLearning : kNotSeen;
}

// The legend's word for a state, which a screen reader says with the fact.
std::string_view stateWord(FactState state) {
  return state == FactState::Fluent     ? N_("fluent")
         : state == FactState::Learning ? N_("learning")
                                        : N_("not seen");
}

// One decimal is kept, so 2.345 becomes "2.3"; snprintf cuts anything longer than the buffer
// instead of running past it.
std::string seconds(float s) {
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "%.1f", static_cast<double>(s));
  return text.data();
}

// The tabs' operations, in the tabs' order.
constexpr std::array<char, 4> kTabOperations{'+', '-', 'x', '/'};

// A single chosen operation opens its own tab; with none or several chosen the grid opens on 'x'.
char firstOperation(std::span<const char> operations) {
  return operations.size() == 1 ? operations.front() : 'x';
}

}  // namespace

void FactGridScreen::onStart() {
  menuPanel.setShown(false);
  show(firstOperation(practice::chosenOperations(engine().settings())));
}

// The order matters: known_ and now_ must be filled before layOut() and showPractiseNext(), which
// read them along with shown_.
void FactGridScreen::show(char operation) {
  shown_ = operation;
  known_.clear();
  // The practice functions take a list of operations, so the single one is wrapped in an array.
  const char one[] = {operation};
  const progress::FactSheet sheet = practice::teachingFacts(engine().journal(), one);
  now_ = sheet.now;
  for (const progress::FactRecord& r : sheet.facts) known_.emplace(r.fact, r);
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    if (engine::GameObject* tab = tabs[i].get(); tab && tab->button()) {
      // The open tab takes no press, while the other tabs do.
      tab->button()->setInteractable(kTabOperations[i] != operation);
    }
  }
  layOut();
  // The last tapped fact may belong to the operation just left, so its lines are emptied.
  details.setText("");
  lastAnswers.setText("");
  showPractiseNext();
  // Facts in the book for this operation, less those with a teaching rank, are the ones the grid
  // cannot show: 12 in the book and 9 ranked gives 3. Both counts are unsigned, so the test all >
  // inGrid also keeps the subtraction from wrapping round.
  const auto all = engine().journal().facts(operation).facts.size();
  std::size_t inGrid = 0;
  for (const auto& [fact, record] : known_) inGrid += practice::teachingRank(fact) ? 1u : 0u;
  outside.setText(all > inGrid
                      ? progress_text::factsBeyondGrid(
                            all - inGrid, [this](engine::PluralText t,
                                                 unsigned long n) { return engine().trn(t, n); })
                      : "");
  engine().touch();
}

void FactGridScreen::layOut() {
  const practice::GridShape shape = practice::gridShape(shown_);
  // A screen reader reads the cells as a table named as its tab is.
  std::string table;
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    if (const engine::GameObject* tab = tabs[i].get(); tab && kTabOperations[i] == shown_) {
      table = tab->access.name;
    }
  }
  // Square cells, as big as the columns' width and the rows' height allow.
  const int pitch = std::min(kGridSide / (shape.columns + 1), kGridHeight / (shape.rows + 1));
  // The + 1 in the pitch makes room for the heads. A shape of 11 by 11 gives min(1040 / 12, 1000 /
  // 12) = 83 and the large font; 21 by 21 gives min(47, 45) = 45 and the small one.
  const int font = pitch > 60 ? 34 : 16;
  for (int i = 0; i < kMaxSide; ++i) {
    // The loop runs over every head, not just the shape's, so that those left over from a bigger
    // grid are hidden.
    const bool row = i < shape.rows;
    const bool column = i < shape.columns;
    rowHeads[static_cast<std::size_t>(i)].setShown(row);
    columnHeads[static_cast<std::size_t>(i)].setShown(column);
    if (engine::GameObject* o = rowHeads[static_cast<std::size_t>(i)].get(); o && row) {
      // Slot 0 belongs to the column heads, hence i + 1. With a pitch of 83 the first row starts
      // at 296 + 83 = 379 and is 79 high, which leaves a gap of 4.
      o->rect = {kGridLeft, kGridTop + (i + 1) * pitch, pitch - 4, pitch - 4};
      o->look.fontSize = font;
      o->text()->set(std::to_string(practice::rowNumber(shown_, i)));
    }
    if (engine::GameObject* o = columnHeads[static_cast<std::size_t>(i)].get(); o && column) {
      o->rect = {kGridLeft + (i + 1) * pitch, kGridTop, pitch - 4, pitch - 4};
      o->look.fontSize = font;
      o->text()->set(std::to_string(i));
    }
  }
  for (int i = 0; i < kMaxCells; ++i) {
    const auto at = static_cast<std::size_t>(i);
    // Cells are numbered with a fixed stride of kMaxSide, whatever the shape shown: cell 45 is row
    // 2, column 3.
    const int r = i / kMaxSide, c = i % kMaxSide;
    // Written before the check for a missing object, and also when there is no fact, so no entry
    // of the previous operation survives for tapped() to find.
    cellFacts_[at] = practice::factAt(shown_, r, c);
    engine::GameObject* cell = cells[at].get();
    if (!cell) continue;
    cell->setShown(cellFacts_[at].has_value());
    if (!cellFacts_[at]) continue;
    const auto found = known_.find(*cellFacts_[at]);
    // A fact without a record is passed as null; it still gets a cell.
    const FactState state = practice::stateOf(found == known_.end() ? nullptr : &found->second);
    cell->rect = {kGridLeft + (c + 1) * pitch, kGridTop + (r + 1) * pitch, pitch - 4, pitch - 4};
    cell->look.background = colourOf(state);
    cell->look.fontSize = font;
    cell->text()->set(practice::cellMark(state, *cellFacts_[at]));
    cell->access.name = cellFacts_[at]->text() + ": " + engine().tr(stateWord(state));
    cell->access.cell = {table, r, c};
  }
}

// Plans a round from the records already loaded and lists its due facts in the plan's order. The
// plan is made for now_, the time that came with the records, not for the moment of the call.
void FactGridScreen::showPractiseNext() {
  const char one[] = {shown_};
  progress::FactSheet sheet;
  sheet.now = now_;
  for (const auto& [fact, record] : known_) sheet.facts.push_back(record);
  const practice::RoundPlan plan = practice::planRound(sheet, one);
  std::string due;
  int listed = 0;
  for (const practice::PlannedQuestion& q : plan.questions) {
    // Questions of other kinds are passed over, and so is every due one after the eighth.
    if (q.kind != practice::PlannedQuestion::Kind::Due || listed == kNextShown) continue;
    due += (listed++ == 0 ? "" : ", ") + q.fact.text();
  }
  practiseNext.setText(due.empty()
                           ? engine().tr(N_("Nothing is due today"))
                           : progress_text::fill(engine().tr(N_("Practice next: {}")), {due}));
}

void FactGridScreen::tapped(int cell) {
  // An index out of range or a cell without a fact is ignored; the range test must come first, as
  // it guards the array access.
  if (cell < 0 || cell >= kMaxCells || !cellFacts_[static_cast<std::size_t>(cell)]) return;
  const progress::Fact& fact = *cellFacts_[static_cast<std::size_t>(cell)];
  const std::string sum = fact.text() + " = " + std::to_string(fact.answer());
  const auto found = known_.find(fact);
  // Without a record there is no median or try to tell, so the second line is emptied.
  if (found == known_.end()) {
    tell(sum + ": " + engine().tr(N_("not seen")), "");
    return;
  }
  const progress::FactRecord& r = found->second;
  std::string tries;
  // Walks the tries from the back of the list, so the last one stored is named first.
  for (auto t = r.recent.rbegin(); t != r.recent.rend(); ++t) {
    if (!tries.empty()) tries += ", ";
    // A try that timed out is told without an answer or a time.
    if (t->result == progress::Try::Result::TimedOut) {
      tries += engine().tr(N_("time out"));
      continue;
    }
    // A try with no stored answer shows "?". A wrong 54 after 3.24 seconds reads "54 wrong 3.2 s"
    // in English.
    tries += t->pressed ? std::to_string(*t->pressed) : "?";
    if (t->result == progress::Try::Result::Wrong) tries += " " + engine().tr(N_("wrong"));
    tries += " " + seconds(t->seconds) + " s";
  }
  tell(sum + ": " +
           progress_text::fill(engine().tr(N_("median {} s")), {seconds(r.medianSeconds())}),
       progress_text::fill(engine().tr(N_("Last answers: {}")), {tries}));
}

// Shown under the grid, and said to a screen reader, which cannot see them.
void FactGridScreen::tell(const std::string& detailsText, const std::string& lastAnswersText) {
  details.setText(detailsText);
  lastAnswers.setText(lastAnswersText);
  engine().say(detailsText);
  engine().say(lastAnswersText);
}

void FactGridScreen::Back() {
  static_cast<void>(engine().loadScene(build::kProgressName));
}

}  // namespace ms
