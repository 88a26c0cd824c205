#include "scenes/score_scene.hpp"

#include <string>

#include "menu/play_again.hpp"
#include "menu/score.hpp"
#include "menu/score_back.hpp"
#include "menu/score_stars.hpp"
#include "scenes/scene_kit.hpp"

namespace ms {

namespace {

// Under the card, the stars the score earned; under Back, another quiz of
// the same kind.
void addStarsAndPlayAgain(engine::Engine& e) {
  auto& stars = e.createObject("ScoreStars").addComponent<ScoreStars>();
  // Between the card (bottom 1110) and Back (top 1300), rise included.
  constexpr int kStar = 130, kGap = 40, kY = 1122;
  for (int i = 0; i < 3; ++i) {
    const int x = 540 - kStar / 2 + (i - 1) * (kStar + kGap);
    stars.stars[static_cast<std::size_t>(i)] =
        kit::picture(e, "star" + std::to_string(i + 1), {x, kY, kStar, kStar}, "star-empty.png");
  }
  auto& again =
      kit::button(e, "playAgain", {170, 1556, 740, 170}, kit::N_("Play again"), theme::kSun, 84);
  again.button()->onClick(again.addComponent<PlayAgain>().action(&PlayAgain::Again));
}

}  // namespace

void buildScoreScene(engine::Engine& e) {
  kit::backdrop(e);
  kit::label(e, "title", {40, 110, 1000, 180}, kit::N_("Well done!"), 130, theme::kOutline);
  auto& card = e.createObject("card");
  card.rect = {110, 470, 860, 640};
  card.look.background = theme::kPanel;
  card.look.border = theme::kOutline;
  card.look.borderWidth = 6;
  card.look.radius = 48;
  card.look.z = 1;

  auto& score = e.createObject("Score").addComponent<Score>();
  score.txtdif = kit::label(e, "txtdif", {40, 320, 1000, 110}, "", 68, theme::kInkSoft);
  kit::picture(e, "iconCorrect", {230, 540, 200, 200}, "tick.png");
  // TRANSLATORS: "right" and "wrong" stand above the counts of right and
  // wrong answers on the score screen.
  kit::label(e, "lblCorrect", {470, 520, 400, 80}, kit::N_("right"), 56, theme::kInkSoft);
  score.txtcor = kit::label(e, "txtcor", {470, 580, 400, 200}, "0", 180);
  kit::picture(e, "iconInCorrect", {230, 840, 200, 200}, "cross.png");
  kit::label(e, "lblInCorrect", {470, 820, 400, 80}, kit::N_("wrong"), 56, theme::kInkSoft);
  score.txtincor = kit::label(e, "txtincor", {470, 880, 400, 200}, "0", 180);

  auto& back = kit::button(e, "back", {170, 1300, 740, 220}, kit::N_("Back"), theme::kPlay, 96);
  score.back = back;
  auto& closer = back.addComponent<ScoreBack>();
  closer.back = back;
  back.button()->onClick(closer.action(&ScoreBack::Back));

  addStarsAndPlayAgain(e);
}

}  // namespace ms
