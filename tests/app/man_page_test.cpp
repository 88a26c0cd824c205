// The manual page lists the options `--help` lists, with the same argument
// names, so neither can gain or lose an option alone.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/options.hpp"

namespace ms::app {
namespace {

// "  --window WxH          window size..." gives "--window WxH"; a line such
// as "  --help, --version" gives both.
std::set<std::string> helpOptions(const std::string& usageText) {
  std::set<std::string> out;
  std::istringstream in(usageText);
  const std::regex entry(R"(^  (-[^ ].*?)(?:  |$))");
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (!std::regex_search(line, m, entry)) continue;
    std::istringstream names(m[1].str());
    for (std::string one; std::getline(names, one, ',');) {
      out.insert(one.substr(one.find_first_not_of(' ')));
    }
  }
  return out;
}

// Joins the arguments of an alternating-font macro such as
// `.BI \-\-window " W" x H` the way roff prints them: "--window WxH".
std::string roffTerm(const std::string& line) {
  const std::string macro = line.substr(0, line.find(' '));
  std::string rest = line.size() > macro.size() ? line.substr(macro.size() + 1) : "";
  std::string out;
  bool quoted = false;
  const bool joined = macro != ".B" && macro != ".I";
  for (std::size_t i = 0; i < rest.size(); ++i) {
    const char c = rest[i];
    if (c == '"') {
      quoted = !quoted;
    } else if (c == '\\' && i + 1 < rest.size()) {
      out += rest[++i];
    } else if (c == ' ' && !quoted) {
      if (!joined) out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}

// The term line after each .TP of the OPTIONS section.
std::set<std::string> manOptions(std::istream& page) {
  std::set<std::string> out;
  bool inOptions = false;
  bool termNext = false;
  for (std::string line; std::getline(page, line);) {
    if (line.rfind(".SH", 0) == 0) inOptions = line == ".SH OPTIONS";
    if (!inOptions) continue;
    if (termNext) out.insert(roffTerm(line));
    termNext = line == ".TP";
  }
  return out;
}

TEST(ManPage, ListsTheOptionsOfHelpWithTheSameArguments) {
  std::ifstream page(MS_MAN_PAGE);
  ASSERT_TRUE(page) << MS_MAN_PAGE;
  const std::set<std::string> fromHelp = helpOptions(usage());
  ASSERT_TRUE(fromHelp.contains("--window WxH")) << "the help's layout changed";
  EXPECT_EQ(manOptions(page), fromHelp);
}

TEST(ManPage, TermsReadAsRoffPrintsThem) {
  const struct {
    const char* line;
    const char* printed;
  } cases[] = {
      {R"(.BI \-\-window " W" x H)", "--window WxH"},
      {R"(.BI \-\-data\-dir " DIR")", "--data-dir DIR"},
      {R"(.B \-\-renderer software)", "--renderer software"},
      {R"(.B \-\-help)", "--help"},
  };
  for (const auto& c : cases) EXPECT_EQ(roffTerm(c.line), c.printed) << c.line;
}

}  // namespace
}  // namespace ms::app
