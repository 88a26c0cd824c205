// The game in each of its languages: the menu, a quiz and the score screen
// show the texts of that language's catalogue (nothing left in English), and
// every text fits its face at its size, measured with the game's own font as
// SDL_ttf draws it.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game_fixture.hpp"
#include "menu/progress_texts.hpp"
#include "names/build_list.hpp"
#include "platform/engine/mo_catalogue.hpp"
#include "platform/progress/sqlite/sqlite_journal.hpp"
#include "quiz/level_rules.hpp"
#include "quiz/quiz_controller.hpp"
#include "support/answer_layout_table.hpp"

namespace ms::test {
namespace {

// The game's font at each canvas size, opened once for the whole run.
class FontRuler {
 public:
  FontRuler() { ready_ = TTF_Init() == 0; }
  ~FontRuler() {
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    if (ready_) TTF_Quit();
  }
  FontRuler(const FontRuler&) = delete;
  FontRuler& operator=(const FontRuler&) = delete;

  // The width of one line of `text` at `size` canvas pixels; -1 if unmeasured.
  int width(const std::string& text, int size) {
    TTF_Font*& font = fonts_[size];
    if (!font && ready_) {
      font = TTF_OpenFont(MS_FONT, size);
      if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);  // as the game draws
    }
    int w = -1, h = 0;
    if (!font || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return -1;
    return w;
  }
  int lineSkip(int size) {
    width("", size);  // opens the font at that size
    TTF_Font* font = fonts_[size];
    return font ? TTF_FontLineSkip(font) : -1;
  }

 private:
  bool ready_ = false;
  std::map<int, TTF_Font*> fonts_;
};

FontRuler& ruler() {
  static FontRuler r;
  return r;
}

std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> out;
  std::string word;
  for (char c : text + " ") {
    if (c != ' ') {
      word += c;
    } else if (!word.empty()) {
      out.push_back(word);
      word.clear();
    }
  }
  return out;
}

// The lines `text` wraps into at `size` pixels in `width`, breaking only
// between words; empty when a word alone is wider than `width` (the text
// would break inside it).
std::vector<std::string> wrappedLines(const std::string& text, int size, int width) {
  std::vector<std::string> lines;
  for (const std::string& word : words(text)) {
    if (ruler().width(word, size) > width) return {};
    if (!lines.empty() && ruler().width(lines.back() + " " + word, size) <= width) {
      lines.back() += " " + word;
    } else {
      lines.push_back(word);
    }
  }
  return lines;
}

// The code points of UTF-8 `text` (the catalogues and the game's texts are
// valid UTF-8; a broken sequence shows as U+FFFD, which the font lacks).
std::vector<char32_t> codePoints(std::string_view text) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if ((lead >= 0x80 && lead < 0xC0) || i + extra >= text.size()) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    char32_t c = extra == 0 ? lead : lead & (0x3Fu >> extra);
    for (std::size_t k = 1; k <= extra; ++k) {
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
    }
    out.push_back(c);
    i += extra + 1;
  }
  return out;
}

// The letters of `text` that the game's font cannot draw, as "U+XXXX" each.
std::string missingGlyphs(std::string_view text) {
  static TTF_Font* font = [] {
    ruler();  // TTF_Init
    return TTF_OpenFont(MS_FONT, 32);
  }();
  if (!font) return std::string("the font does not open: ") + TTF_GetError();
  std::string missing;
  for (const char32_t c : codePoints(text)) {
    if (c == U'\n' || TTF_GlyphIsProvided32(font, c)) continue;
    char name[16];
    std::snprintf(name, sizeof name, " U+%04X", static_cast<unsigned>(c));
    missing += name;
  }
  return missing;
}

// Numbers, sums, the countdown and the game's name are the same in every
// language.
bool languageFree(std::string text) {
  if (text == "Math Sprint") return true;
  for (const char* sign : {"\u2212", "\u00d7", "\u00f7"}) {
    for (auto at = text.find(sign); at != std::string::npos; at = text.find(sign)) {
      text.replace(at, std::string_view(sign).size(), " ");
    }
  }
  static const std::regex neutral(R"(^[-0-9 +=*/s?]*$)");
  return std::regex_match(text, neutral);
}

// Everything the game can show as a quiz title, in English.
std::vector<std::string_view> allTitles() {
  std::vector<std::string_view> out;
  for (const quiz::LevelRules* rules : {&quiz::kEasy, &quiz::kMedium, &quiz::kHard}) {
    out.insert(out.end(), rules->titles.begin(), rules->titles.end());
    out.push_back(rules->randomTitle);
  }
  return out;
}

class LanguageRun : public GameFixture, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    const std::string base = MS_LOCALE_DIR "/";
    // Every language's English texts (the msgids) come from the German file;
    // a test below makes sure each catalogue has them all.
    auto german = engine::MoCatalogue::load(base + "de/LC_MESSAGES/math-sprint.mo");
    ASSERT_TRUE(german) << german.error();
    english = std::move(german).value();
    if (GetParam() != "en") {
      auto own = engine::MoCatalogue::load(base + GetParam() + "/LC_MESSAGES/math-sprint.mo");
      ASSERT_TRUE(own) << own.error();
      catalogue = std::move(own).value();
    }
    journal = &book;
    launch();
    if (catalogue) h->engine().setTranslator(&*catalogue);
  }

  std::string shownFor(std::string_view englishText) const {
    return catalogue ? std::string(catalogue->translate(englishText)) : std::string(englishText);
  }

  std::string pluralFor(std::string_view englishText, unsigned long n) const {
    return catalogue ? std::string(catalogue->translatePlural(englishText, englishText, n))
                     : std::string(englishText);
  }

  // Every text object of the screen, shown or waiting to be: its language
  // and its width on its face.
  void checkScreen(const std::string& screen) {
    int fromCatalogue = 0;
    for (const engine::GameObject* o : h->engine().liveObjects()) {
      if (!o->text() || o->text()->value().empty()) continue;
      const std::string& text = o->text()->value();
      const std::string where = screen + " " + o->name() + " \"" + text + "\"";
      checkFits(text, *o, where);
      if (languageFree(text)) continue;
      bool known = false;
      for (const auto& [en, translated] : english->texts()) {
        if (text == shownFor(en)) known = true;
        if (catalogue && text == en && shownFor(en) != en) ADD_FAILURE() << where << " is English";
      }
      EXPECT_TRUE(known) << where << " is not from the " << GetParam() << " catalogue";
      fromCatalogue += known ? 1 : 0;
    }
    EXPECT_GT(fromCatalogue, 0) << screen << " shows no text of the catalogue";
  }

  void checkFits(const std::string& text, const engine::GameObject& o, const std::string& where) {
    EXPECT_EQ(missingGlyphs(text), "") << where << " has letters the font lacks";
    const int w = ruler().width(text, o.look.fontSize);
    ASSERT_GE(w, 0) << "cannot measure " << where << ": " << TTF_GetError();
    const int face = o.rect.w - 2 * ui::textPadding(o.look);
    EXPECT_LE(w, face) << where << " at " << o.look.fontSize << " px is wider than its face";
    checkWrapsInWholeWords(text, o, where);
  }

  // As the window draws it, full size and at 540 x 960: hinting makes small
  // text a little wider, so a word that fits the canvas may not fit there.
  static void checkWrapsInWholeWords(const std::string& text, const engine::GameObject& o,
                                     const std::string& where) {
    for (const float scale : {1.0f, 0.5f}) {
      const int size = static_cast<int>(std::lround(static_cast<float>(o.look.fontSize) * scale));
      const float pad = static_cast<float>(ui::textPadding(o.look)) * scale;
      const float faceW = static_cast<float>(o.rect.w) * scale;
      // A toggle's check box takes the left end of its face.
      const float box =
          o.toggle() ? ui::toggleBox(faceW, static_cast<float>(o.rect.h) * scale, 16 * scale).inset
                     : 0.0f;
      const int width = static_cast<int>(faceW - box - 2 * pad);
      const std::vector<std::string> lines = wrappedLines(text, size, width);
      EXPECT_FALSE(lines.empty()) << where << " breaks inside a word at " << size << " px in "
                                  << width << " px";
      // One line may reach into the face's border (a label is as tall as
      // its letters); a wrapped text must keep all its lines inside.
      if (lines.size() < 2) continue;
      const int height = static_cast<int>(lines.size()) * ruler().lineSkip(size);
      EXPECT_LE(height, static_cast<int>(static_cast<float>(o.rect.h) * scale))
          << where << " wraps into " << lines.size() << " lines at " << size
          << " px: taller than its face";
    }
  }

  // Every title the game can draw, in the box of the object that shows it.
  void checkAllTitlesFitIn(const std::string& objectName) {
    const engine::GameObject* box = h->engine().find(objectName);
    ASSERT_NE(box, nullptr) << objectName;
    for (std::string_view title : allTitles()) {
      checkFits(shownFor(title), *box, objectName + " \"" + shownFor(title) + "\"");
    }
  }

  std::optional<engine::MoCatalogue> english, catalogue;
  progress::SqliteJournal book;  // the progress book, in memory
};

TEST_P(LanguageRun, MenuQuizAndScoreSpeakTheLanguageAndFitTheirFaces) {
  toMainMenu();
  checkScreen("main menu");
  EXPECT_EQ(h->shownObject("easy")->text()->value(), shownFor("Easy"));
  startQuiz("medium", "btn_divide");
  ASSERT_EQ(scene(), build::kPlay2);
  checkScreen("quiz");
  EXPECT_EQ(h->shownObject("txtDifficulty")->text()->value(), shownFor("Divide - Medium"));
  checkAllTitlesFitIn("txtDifficulty");
  for (int i = 0; i < 10; ++i) answer(2, i % 2 == 0);
  ASSERT_TRUE(runUntilScene(build::kScore, 2.0));
  h->step();
  checkScreen("score screen");
  EXPECT_EQ(h->shownObject("txtdif")->text()->value(), shownFor("Divide - Medium"));
  checkAllTitlesFitIn("txtdif");
  ASSERT_NE(record(2), nullptr);
  EXPECT_EQ(record(2)->text.value_or(""), "Divide - Medium")
      << "the quiz keeps its English title whatever the language";
}

// The parents' screen: its patterns filled in the player's language, and
// every text, the longest fact included, fits its place.
TEST_P(LanguageRun, TheProgressScreenSpeaksTheLanguageAndFits) {
  progress::QuizRow q{1, "x", 0, 10, {}};
  for (int i = 0; i < 10; ++i) {
    progress::AnswerRow a;
    a.prompt = "17 * 48 = ";
    a.seconds = 9.0f;
    q.questions.push_back(a);
  }
  for (int i = 0; i < 7; ++i) book.record(q);  // 70 of 70 missed, 10.5 minutes
  toMainMenu();
  const ui::Rect r = h->object("btnParents")->rect;
  h->engine().pointerDown(r.x + r.w / 2, r.y + r.h / 2);
  h->engine().pressAt(r.x + r.w / 2, r.y + r.h / 2);
  ASSERT_TRUE(runUntilScene(build::kProgress, 3.0));
  h->step();
  const std::string minutes = progress_text::fill(shownFor("{} min"), {"11"});
  EXPECT_EQ(h->text("txtWeek"), progress_text::fill(shownFor("This week: {}"), {minutes}));
  EXPECT_EQ(h->text("fact0"),
            progress_text::fill(pluralFor("{}: missed {} of {}", 70), {"17 x 48", "70", "70"}));
  EXPECT_EQ(h->text("lblRow4"), shownFor("Mix"));
  EXPECT_EQ(h->text("legendLevel2"), shownFor("Medium"));
  // The marks under the bars are the first letters of the levels' names:
  // four different ones in every language, or a mark would say two levels.
  std::set<std::string> marks;
  for (const char* level : {"0", "1", "2", "3"})
    marks.insert(h->text(std::string("legendMark") + level));
  EXPECT_EQ(marks.size(), 4u);
  EXPECT_EQ(h->text("level2_0"), h->text("legendMark1")) << "the quizzes were Easy";
  for (const engine::GameObject* o : h->engine().liveObjects()) {
    if (o->text() && !o->text()->value().empty() && o->shown()) {
      checkFits(o->text()->value(), *o,
                "progress " + o->name() + " \"" + o->text()->value() + "\"");
    }
  }
}

// The parents' choice of the quiz countdown, behind the progress screen:
// its texts in the player's language, each fitting its place.
TEST_P(LanguageRun, TheCountdownChoiceSpeaksTheLanguageAndFits) {
  toMainMenu();
  const ui::Rect r = h->object("btnParents")->rect;
  h->engine().pointerDown(r.x + r.w / 2, r.y + r.h / 2);
  h->engine().pressAt(r.x + r.w / 2, r.y + r.h / 2);
  ASSERT_TRUE(runUntilScene(build::kProgress, 3.0));
  h->step();
  EXPECT_EQ(h->text("btnCountdown"), shownFor("Timer"));
  h->engine().pointerUp();
  tapShown("btnCountdown");
  ASSERT_TRUE(runUntilScene(build::kCountdown, 1.0));
  h->step();
  EXPECT_EQ(h->text("title"), shownFor("Quiz countdown"));
  EXPECT_EQ(h->text("countdown20"), progress_text::fill(shownFor("{} s"), {"20"}));
  EXPECT_EQ(h->text("countdownOff"), shownFor("No limit"));
  const std::string said =
      catalogue ? std::string(catalogue->translatePlural("{} second", "{} seconds", 30))
                : "{} seconds";
  EXPECT_EQ(h->object("countdown30")->access.name, progress_text::fill(said, {"30"}));
  for (const engine::GameObject* o : h->engine().liveObjects()) {
    if (o->text() && !o->text()->value().empty() && o->shown()) {
      checkFits(o->text()->value(), *o,
                "countdown " + o->name() + " \"" + o->text()->value() + "\"");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageRun, ::testing::Values("en", "de", "fr", "es", "cs"),
                         [](const auto& param) { return param.param; });

// Every catalogue translates every text of the others: none falls back to
// English alone.
TEST(Catalogues, EachTranslatesTheSameTexts) {
  std::map<std::string, std::set<std::string>> keys;
  for (const char* lang : {"de", "fr", "es", "cs"}) {
    const auto c = engine::MoCatalogue::load(std::string(MS_LOCALE_DIR "/") + lang +
                                             "/LC_MESSAGES/math-sprint.mo");
    ASSERT_TRUE(c) << c.error();
    for (const auto& [en, shown] : c->texts()) keys[lang].insert(en);
  }
  for (const auto& [lang, set] : keys) EXPECT_EQ(set, keys["de"]) << lang;
  for (std::string_view title : allTitles()) EXPECT_TRUE(keys["de"].contains(std::string(title)));
}

// A text with a count reads as the language writes it at 1, 2, 5 and 21,
// through the form each catalogue's Plural-Forms picks.
TEST(Catalogues, CountsTakeTheFormOfEachLanguage) {
  struct Case {
    const char* lang;
    std::array<const char*, 4> missedAt1_2_5_21;
    std::array<const char*, 4> beyondGridAt1_2_5_21;
  };
  const Case cases[] = {
      {"en",
       {"7 x 8: missed 1 of 30", "7 x 8: missed 2 of 30", "7 x 8: missed 5 of 30",
        "7 x 8: missed 21 of 30"},
       {"The book also keeps 1 fact beyond the grid", "The book also keeps 2 facts beyond the grid",
        "The book also keeps 5 facts beyond the grid",
        "The book also keeps 21 facts beyond the grid"}},
      {"de",
       {"7 x 8: 1 von 30 falsch", "7 x 8: 2 von 30 falsch", "7 x 8: 5 von 30 falsch",
        "7 x 8: 21 von 30 falsch"},
       {"Das Heft hat noch 1 Aufgabe au\u00dferhalb der Tabelle",
        "Das Heft hat noch 2 Aufgaben au\u00dferhalb der Tabelle",
        "Das Heft hat noch 5 Aufgaben au\u00dferhalb der Tabelle",
        "Das Heft hat noch 21 Aufgaben au\u00dferhalb der Tabelle"}},
      {"fr",
       {"7 x 8 : 1 erreur sur 30", "7 x 8 : 2 erreurs sur 30", "7 x 8 : 5 erreurs sur 30",
        "7 x 8 : 21 erreurs sur 30"},
       {"Le carnet garde aussi 1 calcul hors de la grille",
        "Le carnet garde aussi 2 calculs hors de la grille",
        "Le carnet garde aussi 5 calculs hors de la grille",
        "Le carnet garde aussi 21 calculs hors de la grille"}},
      {"es",
       {"7 x 8: 1 fallo de 30", "7 x 8: 2 fallos de 30", "7 x 8: 5 fallos de 30",
        "7 x 8: 21 fallos de 30"},
       {"El cuaderno guarda 1 cuenta m\u00e1s fuera de la tabla",
        "El cuaderno guarda 2 cuentas m\u00e1s fuera de la tabla",
        "El cuaderno guarda 5 cuentas m\u00e1s fuera de la tabla",
        "El cuaderno guarda 21 cuentas m\u00e1s fuera de la tabla"}},
      {"cs",
       {"7 x 8: 1 chyba z 30", "7 x 8: 2 chyby z 30", "7 x 8: 5 chyb z 30", "7 x 8: 21 chyb z 30"},
       {"Se\u0161it m\u00e1 je\u0161t\u011b 1 p\u0159\u00edklad mimo tabulku",
        "Se\u0161it m\u00e1 je\u0161t\u011b 2 p\u0159\u00edklady mimo tabulku",
        "Se\u0161it m\u00e1 je\u0161t\u011b 5 p\u0159\u00edklad\u016f mimo tabulku",
        "Se\u0161it m\u00e1 je\u0161t\u011b 21 p\u0159\u00edklad\u016f mimo tabulku"}},
  };
  for (const Case& c : cases) {
    std::optional<engine::MoCatalogue> catalogue;
    if (std::string_view(c.lang) != "en") {
      auto loaded = engine::MoCatalogue::load(std::string(MS_LOCALE_DIR "/") + c.lang +
                                              "/LC_MESSAGES/math-sprint.mo");
      ASSERT_TRUE(loaded) << loaded.error();
      catalogue = std::move(loaded).value();
    }
    const progress_text::TranslatePlural trn = [&](engine::PluralText t, unsigned long n) {
      return std::string(catalogue ? catalogue->translatePlural(t.one, t.many, n) : t.english(n));
    };
    const int counts[] = {1, 2, 5, 21};
    for (std::size_t i = 0; i < 4; ++i) {
      const progress::HardFact fact{"7 * 8 = ", counts[i], 30};
      EXPECT_EQ(progress_text::hardFact(fact, trn), c.missedAt1_2_5_21[i]) << c.lang;
      EXPECT_EQ(progress_text::factsBeyondGrid(static_cast<unsigned long>(counts[i]), trn),
                c.beyondGridAt1_2_5_21[i])
          << c.lang;
    }
  }
}

// The game's font is a subset: it still has every letter of every catalogue
// (both sides of each entry), every digit and every sign of the sums.
TEST(Font, DrawsEveryLetterOfTheCataloguesAndTheSums) {
  std::string all = "0123456789 +-=?s%:/.,!()'\"x*\u2212\u00d7\u00f7\u2013\u2026Math Sprint";
  for (const char* lang : {"de", "fr", "es", "cs"}) {
    const auto c = engine::MoCatalogue::load(std::string(MS_LOCALE_DIR "/") + lang +
                                             "/LC_MESSAGES/math-sprint.mo");
    ASSERT_TRUE(c) << c.error();
    for (const auto& [en, shown] : c->texts()) {
      EXPECT_EQ(missingGlyphs(en + shown), "") << lang << ": \"" << shown << "\"";
      all += shown;
    }
  }
  EXPECT_EQ(missingGlyphs(all), "");
  // A letter beyond the subset is reported: the check can fail.
  EXPECT_EQ(missingGlyphs("\u0416"), " U+0416");
}

}  // namespace
}  // namespace ms::test

namespace ms::test {
namespace {

// A practice round, its score screen and the parents' grid of facts: every
// text shown fits its place in every language.
class PracticeLanguageRun : public LanguageRun {
 protected:
  void checkShownTextsFit(const std::string& screen) {
    for (const engine::GameObject* o : h->engine().liveObjects()) {
      if (o->text() && !o->text()->value().empty() && o->shown()) {
        checkFits(o->text()->value(), *o,
                  screen + " " + o->name() + " \"" + o->text()->value() + "\"");
      }
    }
  }
  void playPracticeRound() {
    while (scene() == build::kPractice) {
      const QuizState& q = *roundRecord(h->engine(), kPracticeLevel);
      tapShown(
          std::string(testsupport::answerLayouts(1)[static_cast<std::size_t>(q.randomInstance)]));
      h->run(1.1);
    }
  }
};

TEST_P(PracticeLanguageRun, PracticeAndTheFactGridFitTheirPlaces) {
  toMainMenu();
  tapShown("btn_all");
  h->step();
  tapShown("btnPractice");
  ASSERT_TRUE(runUntilScene(build::kPractice, 1.0));
  h->step();
  EXPECT_EQ(h->text("txtDifficulty"), shownFor("Practice - Mix"));
  for (const char* title :
       {"Practice +", "Practice \u2212", "Practice \u00d7", "Practice \u00f7", "Practice - Mix"}) {
    checkFits(shownFor(title), *h->object("txtDifficulty"), std::string("practice ") + title);
  }
  playPracticeRound();
  ASSERT_TRUE(runUntilScene(build::kPracticeScore, 1.0));
  h->step();
  EXPECT_TRUE(h->shown("txtTomorrow"));
  EXPECT_EQ(h->text("txtTomorrow"), shownFor("Come back tomorrow!"));
  checkShownTextsFit("practice score");
  tapShown("back");
  ASSERT_TRUE(runUntilScene(build::kMainMenu, 1.0));
  h->step();

  const ui::Rect r = h->object("btnParents")->rect;
  h->engine().pointerDown(r.x + r.w / 2, r.y + r.h / 2);
  h->engine().pressAt(r.x + r.w / 2, r.y + r.h / 2);
  ASSERT_TRUE(runUntilScene(build::kProgress, 3.0));
  h->engine().pointerUp();
  h->step();
  checkShownTextsFit("progress");
  tapShown("btnFacts");
  ASSERT_TRUE(runUntilScene(build::kFactGrid, 1.0));
  h->step();
  for (const char* tab : {"tabPlus", "tabMinus", "tabDivide", "tabTimes"}) {
    tapShown(tab);
    h->step();
    tapShown("cell0_0");
    h->step();
    checkShownTextsFit(std::string("fact grid ") + tab);
  }
  EXPECT_EQ(h->text("legend2"), shownFor("fluent"));
}

INSTANTIATE_TEST_SUITE_P(Languages, PracticeLanguageRun,
                         ::testing::Values("en", "de", "fr", "es", "cs"),
                         [](const auto& param) { return param.param; });

}  // namespace
}  // namespace ms::test
