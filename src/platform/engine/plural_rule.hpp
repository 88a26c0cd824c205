#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include "platform/base/result.hpp"

namespace ms::engine {

// A catalogue's rule for which plural form a count takes: the C expression
// of a .po header's "Plural-Forms: nplurals=N; plural=EXPR;" (n, numbers,
// ! == != < > <= >= && || % * / + - ?: and parentheses), read once and
// evaluated for each count.
class PluralRule {
 public:
  // English and German: one form for 1, another for everything else.
  PluralRule();
  // The rule of a "Plural-Forms" header value; fails, saying why, on one it
  // cannot read.
  [[nodiscard]] static Result<PluralRule> parse(std::string_view header);

  int forms() const { return forms_; }
  // The form of `n`, always within [0, forms()).
  int formOf(unsigned long n) const;

  struct Node;

 private:
  int forms_ = 2;
  std::shared_ptr<const Node> expression_;
};

}  // namespace ms::engine
