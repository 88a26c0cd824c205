/*
 * Exercises the settings text format in both directions: parseSettings turns text into values, a
 * clean flag and warnings, and serialiseSettings turns values back into text. Most inputs sit in
 * one table that drives a single parameterised test, where a case expects either a clean parse or
 * exactly one warning, together with the values that survive. The separate tests cover what a
 * one-line case cannot: a caller's check on values, the cap on warnings, warnings kept printable,
 * and writing followed by reading, also for random bytes.
 */
#include "platform/settings/settings_format.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <string>

namespace ms::settings {
namespace {

using Values = std::map<std::string, int, std::less<>>;

// Must stay above the other constants: objects in one source file are initialised from top to
// bottom, and the case table copies this string while it is being built.
const std::string kHeader = std::string(kSettingsHeader) + "\n";

struct ParseCase {
  const char* name;
  std::string text;
  // What must be read even when a warning is expected, so a case also shows that a bad line does
  // not take its good neighbours with it.
  Values values;
  // Empty when the text must parse clean; otherwise a piece of the one warning.
  std::string warning;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name on failure instead
// of a dump of the struct.
void PrintTo(const ParseCase& c, std::ostream* out) {
  *out << c.name;
}

class SettingsFormatParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(SettingsFormatParse, ReadsWhatItCanAndReportsTheRest) {
  const ParseCase& c = GetParam();
  const ParsedSettings result = parseSettings(c.text);
  EXPECT_EQ(result.values, c.values);
  if (c.warning.empty()) {
    EXPECT_TRUE(result.clean);
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(result.warnings.empty()) << result.warnings.front();
  } else {
    EXPECT_FALSE(result.clean);
    // This has to be an ASSERT: with no warnings the test must stop before front() is called
    // below.
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_NE(result.warnings.front().find(c.warning), std::string::npos)
        << result.warnings.front();
  }
}

// A 256-byte line can still be valid thanks to leading zeros.
const std::string kLongestValidLine = std::string(64, 'k') + "=-" + std::string(189, '0') + "7";

const ParseCase kParseCases[] = {
    {"HeaderOnly", kHeader, {}, ""},
    {"HeaderWithoutNewline", std::string(kSettingsHeader), {}, ""},
    {"Values", kHeader + "b=2\na=-1\nzero=0\n", {{"a", -1}, {"b", 2}, {"zero", 0}}, ""},
    {"BlankLines", kHeader + "\n\na=1\n\n", {{"a", 1}}, ""},
    {"LastLineWithoutNewline", kHeader + "a=1\nb=22", {{"a", 1}, {"b", 22}}, ""},
    {"Int32Limits",
     kHeader + "max=2147483647\nmin=-2147483648\n",
     {{"max", INT_MAX}, {"min", INT_MIN}},
     ""},
    {"LeadingZeros", kHeader + "a=007\nb=-0\n", {{"a", 7}, {"b", 0}}, ""},
    {"KeyOfPunctuation", kHeader + "Level.1_best-time!=5\n", {{"Level.1_best-time!", 5}}, ""},
    {"LongestLine", kHeader + kLongestValidLine + "\n", {{std::string(64, 'k'), -7}}, ""},
    // Files edited by hand or saved by an editor with other habits.
    {"CrlfLineEnds",
     std::string(kSettingsHeader) + "\r\na=1\r\nb=-2\r\n",
     {{"a", 1}, {"b", -2}},
     ""},
    {"CrlfLastLineWithoutNewline", kHeader + "a=1\r\nb=2\r", {{"a", 1}, {"b", 2}}, ""},
    {"SpacesAroundEquals", kHeader + "a = 5\nb= 6\nc =7\n", {{"a", 5}, {"b", 6}, {"c", 7}}, ""},
    {"SpacesAroundTheLine", kHeader + "  a=5  \n   \n", {{"a", 5}}, ""},

    {"EmptyText", "", {}, "empty"},
    {"PartialHeader", "# math-spr", {}, "line 1: unknown version header"},
    {"OtherVersion", "# math-sprint settings v2\na=1\n", {{"a", 1}}, "line 1: unknown version"},
    {"MissingHeader", "a=1\nb=2\n", {{"a", 1}, {"b", 2}}, "line 1: missing version header"},
    {"LineTooLong",
     kHeader + "a=1\n" + kLongestValidLine + "0\nb=2\n",
     {{"a", 1}, {"b", 2}},
     "line 3: line is longer than 256 bytes"},
    {"NoEquals", kHeader + "a=1\njust words\n", {{"a", 1}}, "line 3: no '='"},
    {"EmptyKey", kHeader + "=1\n", {}, "line 2: bad key"},
    {"KeyTooLong", kHeader + std::string(65, 'k') + "=1\n", {}, "line 2: bad key"},
    {"KeyWithSpace", kHeader + "a b=1\n", {}, "line 2: bad key"},
    {"KeyWithHash", kHeader + "#note=1\n", {}, "line 2: bad key"},
    {"CommentLine", kHeader + "# hand-written note\n", {}, "line 2"},
    {"EmptyValue", kHeader + "a=\n", {}, "line 2: value '' is not a whole number"},
    {"LoneMinus", kHeader + "a=-\n", {}, "not a whole number"},
    {"PlusSign", kHeader + "a=+5\n", {}, "not a whole number"},
    {"SpaceInsideValue", kHeader + "a=1 5\n", {}, "not a whole number"},
    {"SpaceAfterMinus", kHeader + "a=- 5\n", {}, "not a whole number"},
    {"Hexadecimal", kHeader + "a=0x10\n", {}, "not a whole number"},
    {"Fraction", kHeader + "a=1.5\n", {}, "not a whole number"},
    {"SecondEquals", kHeader + "a=1=2\n", {}, "not a whole number"},
    {"AboveInt32",
     kHeader + "a=2147483648\nb=1\n",
     {{"b", 1}},
     "line 2: value '2147483648' is out"},
    {"BelowInt32", kHeader + "a=-2147483649\n", {}, "out of the 32-bit range"},
    {"HugeNumber", kHeader + "a=99999999999999999999999\n", {}, "out of the 32-bit range"},
    {"Duplicate",
     kHeader + "a=1\nb=2\na=3\n",
     {{"a", 1}, {"b", 2}},
     "line 4: key 'a' appears again"},
    {"NulByte", kHeader + std::string("a=1\0\nb=2\n", 9), {{"b", 2}}, "line 2: line holds a NUL"},
    {"CarriageReturnInsideLine", kHeader + "a=1\rb=2\n", {}, "line 2: line holds"},
    {"TabAroundEquals", kHeader + "a\t=\t1\n", {}, "line 2: line holds"},
    {"Utf8Key", kHeader + "\xc3\xa9t\xc3\xa9=1\n", {}, "line 2: line holds"},
    {"TruncatedLastLine", kHeader + "a=1\nb", {{"a", 1}}, "line 3: no '='"},
};

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores only.
INSTANTIATE_TEST_SUITE_P(Cases, SettingsFormatParse, ::testing::ValuesIn(kParseCases),
                         [](const auto& param) { return std::string(param.param.name); });

// A key whose values are few: one it may not hold is a problem like any
// other, left out so the key reads as never written; other keys are as read.
TEST(SettingsFormat, AValueTheKeyCannotHoldIsLeftOutWithAWarning) {
  // Accepts any value for keys other than step, which is why other=7 survives in both texts.
  const ValueCheck fewSteps = [](std::string_view key, int value) {
    return key != "step" || value == 1 || value == 2;
  };
  const ParsedSettings good = parseSettings(kHeader + "step=2\nother=7\n", fewSteps);
  EXPECT_TRUE(good.clean);
  EXPECT_EQ(good.values, (Values{{"other", 7}, {"step", 2}}));

  const ParsedSettings bad = parseSettings(kHeader + "other=7\nstep=3\n", fewSteps);
  EXPECT_FALSE(bad.clean);
  EXPECT_EQ(bad.values, (Values{{"other", 7}}));
  ASSERT_EQ(bad.warnings.size(), 1u);
  EXPECT_EQ(bad.warnings.front(), "line 3: 'step' cannot be 3");
}

TEST(SettingsFormat, WarningsNameEveryBadLineUpToTheCap) {
  std::string text = "no header\n";
  for (int i = 0; i < 100; ++i) text += "bad line\n";
  const ParsedSettings result = parseSettings(text);
  EXPECT_FALSE(result.clean);
  // One more than the cap, since the closing summary is added after the listed warnings. The
  // ASSERT also protects the indexing below.
  ASSERT_EQ(result.warnings.size(), kMaxParseWarnings + 1);
  EXPECT_EQ(result.warnings[0], "line 1: missing version header");
  // Calling rfind with position 0 can match only at the very start, so this tests a prefix without
  // searching the rest.
  EXPECT_EQ(result.warnings[1].rfind("line 1: no '='", 0), 0u) << result.warnings[1];
  EXPECT_EQ(result.warnings[2].rfind("line 2: no '='", 0), 0u) << result.warnings[2];
  // 102 problems: no header, line 1 itself, 100 bad lines; 20 are listed.
  EXPECT_EQ(result.warnings.back(), "and 82 more problems");
}

// A warning ends up in a log or on a terminal: escape codes must not pass.
TEST(SettingsFormat, WarningsShowNoRawBytes) {
  // Both lines are bad, so raw bytes get the chance to leak from the header warning and from the
  // warning about a value line.
  const ParsedSettings result = parseSettings("# v\x1b[2J\x01\xff\na=\x7f\n");
  ASSERT_EQ(result.warnings.size(), 2u);
  for (const std::string& warning : result.warnings) {
    // Bytes from 0x80 up fail whichever way char is signed: as negative numbers they are below the
    // space, as positive ones above '~'.
    for (const char c : warning) EXPECT_TRUE(c >= ' ' && c <= '~') << warning;
  }
}

TEST(SettingsFormat, SerialisesSortedWithHeaderAndSkipsKeysItCannotHold) {
  const Values values = {{"zeta", 1}, {"alpha", -20}, {"has space", 3}, {"", 4}, {"mid", 0}};
  // The order comes out by key, not as listed above. The key with a space and the empty key vanish
  // without an error, as the reader would refuse them.
  EXPECT_EQ(serialiseSettings(values), kHeader + "alpha=-20\nmid=0\nzeta=1\n");
  EXPECT_EQ(serialiseSettings({}), kHeader);
}

TEST(SettingsFormat, SerialisedValuesReadBackClean) {
  // Takes the extremes of what can be written: both int limits, a key of the full 64 bytes and a
  // key of one punctuation character.
  const Values values = {{"max", INT_MAX}, {"min", INT_MIN}, {std::string(64, 'x'), 12}, {"~", 0}};
  const ParsedSettings result = parseSettings(serialiseSettings(values));
  EXPECT_TRUE(result.clean);
  EXPECT_EQ(result.values, values);
}

// Whatever bytes come in, what is read must be writable and read back the same.
TEST(SettingsFormat, AnyInputYieldsValuesThatRoundTrip) {
  // The fixed seed makes a failing text come up again on the next run.
  std::mt19937 random(12345);
  // The characters are those the format gives meaning to, plus a few it refuses, so random text
  // often comes close to a valid line. The NUL is appended separately because the literal would
  // end at it.
  const std::string alphabet = std::string("=-#0123456789ab \n\r\t\xff") + '\0';
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<std::size_t> length(0, 600);
  for (int round = 0; round < 2000; ++round) {
    // Odd rounds start without the header, and may even be empty, so both ways into the parser are
    // covered.
    std::string text = round % 2 == 0 ? kHeader : "";
    for (std::size_t i = length(random); i > 0; --i) text += alphabet[pick(random)];
    const ParsedSettings result = parseSettings(text);
    // Checked before writing, because serialiseSettings skips invalid keys and the loss would
    // otherwise show up only as a difference in the maps.
    for (const auto& [key, value] : result.values) ASSERT_TRUE(isValidSettingsKey(key)) << key;
    const ParsedSettings again = parseSettings(serialiseSettings(result.values));
    ASSERT_TRUE(again.clean);
    ASSERT_EQ(again.values, result.values);
    ASSERT_EQ(result.clean, result.warnings.empty());
  }
}

}  // namespace
}  // namespace ms::settings
