/*
 * Lays out the result screen of a practice round and hands its changing parts to one PracticeScore
 * component. No result is worked out here: counts start at "0", fact texts start empty, and the
 * stars and the closing message start hidden. The component is created first because each later
 * step stores a reference in it.
 */
#include "scenes/practice_score_scene.hpp"

#include "menu/practice_score.hpp"
#include "menu/score_back.hpp"
#include "scenes/scene_kit.hpp"

namespace ms {

void buildPracticeScoreScene(engine::Engine& e) {
  kit::backdrop(e);
  kit::label(e, "title", {40, 60, 1000, 160}, kit::N_("Well done!"), 120, theme::kOutline);
  auto& score = e.createObject("PracticeScore").addComponent<PracticeScore>();
  score.txtdif = kit::label(e, "txtdif", {40, 230, 1000, 100}, "", 60, theme::kInkSoft);
  kit::picture(e, "iconCorrect", {150, 360, 150, 150}, "tick.png");
  score.txtcor = kit::label(e, "txtcor", {320, 350, 220, 170}, "0", 140);
  kit::picture(e, "iconInCorrect", {580, 360, 150, 150}, "cross.png");
  score.txtincor = kit::label(e, "txtincor", {750, 350, 220, 170}, "0", 140);

  // TRANSLATORS: above the facts a child now answers fast and right.
  score.lblFluent =
      kit::label(e, "lblFluent", {40, 560, 1000, 80}, kit::N_("Now fluent"), 56, theme::kInkSoft);
  // Three pairs a row, each a star with its fact to the right. For i = 4, column 1 and row 1 give
  // x = 390 and y = 790. Two rows end at y = 900; a third would run into the "Still learning"
  // heading at 940.
  for (std::size_t i = 0; i < PracticeScore::kStars; ++i) {
    const int x = 60 + static_cast<int>(i % 3) * 330;
    const int y = 660 + static_cast<int>(i / 3) * 130;
    score.stars[i] = kit::picture(e, "star" + std::to_string(i + 1), {x, y, 110, 110}, "star.png");
    score.starFacts[i] =
        kit::label(e, "starFact" + std::to_string(i + 1), {x + 115, y, 200, 110}, "", 56);
    // Goes through the references just stored, so it must follow both assignments.
    score.stars[i]->setShown(false);
    score.starFacts[i]->setShown(false);
  }
  // TRANSLATORS: above the facts of the round not yet answered fast and right.
  score.lblLearning = kit::label(e, "lblLearning", {40, 940, 1000, 80}, kit::N_("Still learning"),
                                 56, theme::kInkSoft);
  score.txtLearning = kit::label(e, "txtLearning", {40, 1020, 1000, 100}, "", 60);
  // TRANSLATORS: after a practice round when no fact is due again today.
  score.txtTomorrow = kit::label(e, "txtTomorrow", {40, 1150, 1000, 110},
                                 kit::N_("Come back tomorrow!"), 72, theme::kOutline);
  score.txtTomorrow->setShown(false);

  auto& back = kit::button(e, "back", {170, 1300, 740, 220}, kit::N_("Back"), theme::kPlay, 96);
  auto& closer = back.addComponent<ScoreBack>();
  closer.back = back;
  back.button()->onClick(closer.action(&ScoreBack::Back));
}

}  // namespace ms
