#pragma once
#include <cstdint>
#include <string>

#include "child.hpp"
#include "sessions.hpp"

// The pieces every measurement is made of.
namespace ms::bench {

inline constexpr double kPatience = 60.0;  // no step of a measurement may take longer
inline constexpr double kSettle = 1.0;     // after a scene opens, before measuring

// Says what went wrong on stderr; returns the probe's failure status.
int fail(const std::string& what);
bool start(Child& child, const Launch& launch);

// A trace line's field: "event", "name" (scenes) or "value" (time scale).
std::string field(const std::string& line, const std::string& key);
bool isFrameLine(const std::string& line);
bool isScene(const std::string& line, const std::string& name);
// Reads trace lines until the scene of that name opens.
bool waitForScene(Child& child, const std::string& name);
// Reads (and drops) trace lines for `secs`, so the game never blocks on them.
void drainFor(Child& child, double secs);
// CPU nanoseconds over wall seconds: the share of one core.
double share(std::uint64_t cpuNanoseconds, double wallSeconds);

}  // namespace ms::bench
