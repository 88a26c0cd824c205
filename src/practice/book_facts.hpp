#pragma once
#include <span>

#include "platform/progress/journal.hpp"

namespace ms::practice {

// What the book knows of the facts of the teaching order of `operations`
// (and the few beyond them that share their numbers' range), read by
// operation so a long history of Hard quizzes does not slow a round down.
progress::FactSheet teachingFacts(progress::Journal& book, std::span<const char> operations);

}  // namespace ms::practice
