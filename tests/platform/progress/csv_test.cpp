/*
 * Pins the exact text csvField and writeCsvRecord give: a quote inside a field is doubled, and an
 * empty field is written as nothing at all.
 */
#include "platform/progress/csv.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace ms::test {
namespace {

TEST(ProgressCsv, FieldsAreQuotedOnlyWhenTheyMustBe) {
  struct Case {
    const char* value;
    const char* written;
  };
  const Case cases[] = {
      {"7 x 8", "7 x 8"},
      {"", ""},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\rhere", "\"cr\rhere\""},
      {" padded ", "\" padded \""},
      {"\"", "\"\"\"\""},
  };
  for (const Case& c : cases) EXPECT_EQ(progress::csvField(c.value), c.written) << c.value;
}

TEST(ProgressCsv, RecordsAreCommaSeparatedAndEndInCrLf) {
  std::ostringstream out;
  // The empty last field still gets its comma, so the record reads back as three fields.
  progress::writeCsvRecord(out, {"1", "a,b", ""});
  progress::writeCsvRecord(out, {"x"});
  EXPECT_EQ(out.str(), "1,\"a,b\",\r\nx\r\n");
}

}  // namespace
}  // namespace ms::test
