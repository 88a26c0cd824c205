// What a child's name may be: the rules every way of naming a child meets,
// with the reason a name is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/family.hpp"

namespace ms {
namespace {

using family::ChildRecord;

TEST(FamilyNames, AreRefusedForAClearReasonAndOtherwiseKept) {
  const std::vector<ChildRecord> family{{1, "Ann", 0}, {2, "Ben", 3}};
  struct Case {
    std::string name;
    std::int64_t self;    // the child being renamed; 0: a new one
    const char* problem;  // none: the name can be kept
  };
  const Case cases[] = {
      {"", 0, "Type a name first"},
      {"Cleo", 0, nullptr},
      {"ann", 0, "Another child has this name"},  // capitals aside
      {"ANN", 1, nullptr},                        // Ann renamed with capitals
      {"Ben", 1, "Another child has this name"},
      {"A\tB", 0, "A name is letters and spaces only"},
      {std::string("A") + '\x1b' + "[2J", 0, "A name is letters and spaces only"},
      {"A\x7f", 0, "A name is letters and spaces only"},
      {"A\xc2\x85", 0, "A name is letters and spaces only"},  // NEL, a C1 control
      {"\xc3\x89lo\xc3\xafse", 0, nullptr},                   // Éloïse
      {std::string(16, 'a'), 0, nullptr},
      {std::string(17, 'a'), 0, "A name has at most 16 letters"},
      {std::string(200, 'a'), 0, "A name has at most 16 letters"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto problem = family::nameProblem(c.name, family, c.self);
    if (c.problem) {
      ASSERT_TRUE(problem.has_value());
      EXPECT_EQ(*problem, c.problem);
    } else {
      EXPECT_FALSE(problem.has_value()) << *problem;
    }
  }
  // Sixteen letters of two bytes each are sixteen letters.
  std::string accented;
  for (int i = 0; i < 16; ++i) accented += "\xc3\xa9";
  EXPECT_FALSE(family::nameProblem(accented, family).has_value());
}

TEST(FamilyNames, SpacesAreTidiedAsTheNameIsKept) {
  const std::pair<const char*, const char*> cases[] = {
      {"  Ann  ", "Ann"}, {"Mary   Lou", "Mary Lou"}, {"   ", ""}, {"Bo", "Bo"}};
  for (const auto& [typed, kept] : cases) EXPECT_EQ(family::tidyName(typed), kept) << typed;
}

}  // namespace
}  // namespace ms
