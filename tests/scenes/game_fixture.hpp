#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/random.hpp"
#include "platform/headless/harness.hpp"
#include "platform/settings/memory_store.hpp"
#include "quiz/quiz_state.hpp"

namespace ms::test {

// The whole game with the real scenes on the headless back end, from launch.
class GameFixture : public ::testing::Test {
 protected:
  void launch(headless::HeadlessMedia::VideoPlan plan = {});
  // The game goes first: a fixture's own book or settings, destroyed before
  // this base, may still be written when the game closes (a quiz left in its
  // feedback pause saves on the way out).
  void TearDown() override { h.reset(); }

  int scene() { return h->engine().activeSceneIndex(); }
  // The running game's quiz record of a level (1 to 3).
  QuizState* record(int level) const { return quizRecord(h->engine(), level); }
  int key(std::string_view k) const { return store.read(k); }
  // Runs frames until the scene of that build index is active (at most `seconds`).
  bool runUntilScene(int index, double seconds = 10.0);
  // From launch through the intro clip into the main menu.
  void toMainMenu();
  // Presses and runs one frame; fails the test if nothing of that name shows.
  void tapShown(const std::string& name);
  // Chooses a level and an operation on the selection screen and presses Play.
  void startQuiz(const std::string& level, const std::string& operation);
  // The name of the slot holding the right answer of the open question.
  std::string rightSlot(int level) const;
  std::string wrongSlot(int level) const;
  // Answers the open question and lets the feedback pause run out.
  void answer(int level, bool right);

  settings::MemoryStore store;
  engine::SeededRandom random{99};
  progress::Journal* journal = nullptr;       // the progress book the game is given, if any
  settings::ChildStores* children = nullptr;  // each child's settings, if the game has them
  std::unique_ptr<headless::Harness> h;
};

}  // namespace ms::test
