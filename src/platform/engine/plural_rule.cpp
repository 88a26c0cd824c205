/*
 * Reads a gettext plural rule, "nplurals=N; plural=EXPR;", and picks the form for a count.
 * PluralRule::parse() cuts out the two fields, and Parser turns the expression into a tree of
 * Nodes that are not changed once built. formOf() evaluates that tree for each n and keeps the
 * result within the number of forms.
 */
#include "platform/engine/plural_rule.hpp"

#include <cctype>
#include <string>
#include <vector>

namespace ms::engine {

// `value` matters only for Number and `op` only for Binary. `parts` holds one child for Not, two
// for Binary, three for Choice (test, yes, no) and none otherwise; evaluate() indexes it
// unchecked, so whoever builds a node must keep these counts.
struct PluralRule::Node {
  enum class Kind { Number, N, Not, Binary, Choice } kind = Kind::Number;
  unsigned long value = 0;
  std::string op;
  std::vector<std::shared_ptr<const Node>> parts;
};

namespace {

using NodePtr = std::shared_ptr<const PluralRule::Node>;
using Node = PluralRule::Node;

// Recursive descent over C's precedence, lowest first: ?:, ||, &&, equality,
// relation, additive, multiplicative, unary.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  NodePtr whole() {
    NodePtr e = choice();
    skipSpace();
    // The whole text must be used up: "n != 1 2" parses as far as the 1 and is then refused.
    if (failed_ || (e && at_ != text_.size())) return nullptr;
    return e;
  }

 private:
  static constexpr int kLevels = 6;
  // Within a row the longer operator comes first: were "<" tried before "<=", "n<=1" would leave
  // "=1", which no operand can start with.
  static constexpr std::string_view kOps[kLevels][4] = {
      {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};

  NodePtr fail() {
    failed_ = true;
    return nullptr;
  }
  void skipSpace() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }
  bool take(std::string_view token) {
    skipSpace();
    if (text_.substr(at_, token.size()) != token) return false;
    at_ += token.size();
    return true;
  }

  NodePtr choice() {
    NodePtr test = binary(0);
    if (!test || !take("?")) return test;
    NodePtr yes = choice();
    if (!yes || !take(":")) return fail();
    // Recursing here groups to the right, as in C: "n==1 ? 0 : n==2 ? 1 : 2" has the second choice
    // as the "no" part of the first.
    NodePtr no = choice();
    if (!no) return fail();
    return std::make_shared<Node>(Node{Node::Kind::Choice, 0, "", {test, yes, no}});
  }

  // Operands come from the next level, so tighter operators end up deeper in the tree. The loop
  // groups to the left: "10-n-1" becomes (10-n)-1, because the right operand cannot take in
  // another operator of this level.
  NodePtr binary(int level) {
    if (level == kLevels) return unary();
    NodePtr left = binary(level + 1);
    while (left) {
      std::string_view found;
      for (std::string_view op : kOps[level]) {
        // Rows with fewer than four operators are padded with empty views, which take() would
        // accept without consuming anything.
        if (!op.empty() && take(op)) {
          found = op;
          break;
        }
      }
      if (found.empty()) break;
      NodePtr right = binary(level + 1);
      if (!right) return fail();
      left = std::make_shared<Node>(Node{Node::Kind::Binary, 0, std::string(found), {left, right}});
    }
    return left;
  }

  NodePtr unary() {
    if (take("!")) {
      NodePtr inner = unary();
      return inner ? std::make_shared<Node>(Node{Node::Kind::Not, 0, "", {inner}}) : fail();
    }
    if (take("(")) {
      NodePtr inner = choice();
      // Parentheses start again at the lowest precedence, so they may hold a full ?: expression.
      return inner && take(")") ? inner : fail();
    }
    if (take("n")) return std::make_shared<Node>(Node{Node::Kind::N, 0, "", {}});
    skipSpace();
    if (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
      unsigned long v = 0;
      while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
        v = v * 10 + static_cast<unsigned long>(text_[at_++] - '0');
      }
      return std::make_shared<Node>(Node{Node::Kind::Number, v, "", {}});
    }
    return fail();
  }

  std::string_view text_;
  std::size_t at_ = 0;
  bool failed_ = false;
};

unsigned long apply(const std::string& op, unsigned long a, unsigned long b) {
  if (op == "||") return (a || b) ? 1 : 0;
  if (op == "&&") return (a && b) ? 1 : 0;
  if (op == "==") return a == b ? 1 : 0;
  if (op == "!=") return a != b ? 1 : 0;
  if (op == "<") return a < b ? 1 : 0;
  if (op == ">") return a > b ? 1 : 0;
  if (op == "<=") return a <= b ? 1 : 0;
  if (op == ">=") return a >= b ? 1 : 0;
  if (op == "+") return a + b;
  // Unsigned, so it wraps: 1 - 2 gives the largest unsigned long, not -1.
  if (op == "-") return a - b;
  if (op == "*") return a * b;
  if (op == "/") return b == 0 ? 0 : a / b;  // a broken rule must not crash the game
  // Whatever is not matched above counts as "%", so an operator added to kOps needs its own line
  // before this one.
  return b == 0 ? 0 : a % b;
}

unsigned long evaluate(const Node& e, unsigned long n) {
  switch (e.kind) {
    case Node::Kind::Number:
      return e.value;
    case Node::Kind::N:
      return n;
    case Node::Kind::Not:
      return evaluate(*e.parts[0], n) == 0 ? 1 : 0;
    case Node::Kind::Binary:
      // Both sides are evaluated, with no short circuit. For n = 0, "n != 0 && 10 / n" still
      // divides, gets 0 from apply() and yields 0.
      return apply(e.op, evaluate(*e.parts[0], n), evaluate(*e.parts[1], n));
    case Node::Kind::Choice:
      return evaluate(*e.parts[evaluate(*e.parts[0], n) != 0 ? 1 : 2], n);
  }
  return 0;
}

// The text after `key` up to the next ';' of a "Plural-Forms" value.
std::optional<std::string_view> field(std::string_view header, std::string_view key) {
  // "plural=" cannot match inside "nplurals=", where an "s" stands before the equals sign.
  const auto at = header.find(key);
  if (at == std::string_view::npos) return std::nullopt;
  const auto from = at + key.size();
  const auto end = header.find(';', from);
  return header.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from);
}

}  // namespace

PluralRule::PluralRule() : expression_(Parser("n != 1").whole()) {}

Result<PluralRule> PluralRule::parse(std::string_view header) {
  const auto count = field(header, "nplurals=");
  const auto expression = field(header, "plural=");
  if (!count || !expression) return fail("no \"nplurals=N; plural=EXPR;\" in Plural-Forms");
  int forms = 0;
  for (char c : *count) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return fail("nplurals is not a number");
    forms = forms * 10 + (c - '0');
    // Checked at each digit, so `forms` never passes 109 and cannot overflow however long the
    // number is.
    if (forms > 10) return fail("nplurals is over 10");
  }
  // Also catches an empty field, as in "nplurals=;", where the loop never runs.
  if (forms < 1) return fail("nplurals must be at least 1");
  NodePtr tree = Parser(*expression).whole();
  if (!tree) return fail("cannot read the plural expression \"" + std::string(*expression) + "\"");
  PluralRule rule;
  rule.forms_ = forms;
  rule.expression_ = std::move(tree);
  return rule;
}

int PluralRule::formOf(unsigned long n) const {
  const unsigned long form = expression_ ? evaluate(*expression_, n) : (n != 1 ? 1 : 0);
  // A result beyond the last form falls back to form 0. With two forms and "n%10==1 ? 0 : 1", 21
  // gives remainder 1 and form 0, while 5 gives form 1.
  return form < static_cast<unsigned long>(forms_) ? static_cast<int>(form) : 0;
}

}  // namespace ms::engine
