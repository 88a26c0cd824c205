#pragma once
#include <functional>
#include <string>
#include <string_view>

// What the game says aloud to a screen reader, in words rather than signs
// ("7 plus 2", not "7 + 2 ="). Each takes the translation of its English
// pattern (Engine::tr in the game; none in a test that wants English).
namespace ms::spoken {

using Translate = std::function<std::string(std::string_view)>;

// "7 + 2 =" as "7 plus 2"; a prompt that is no sum is said as it stands.
std::string question(std::string_view prompt, const Translate& tr = {});
// "Right", or "Wrong, 9 is right".
std::string result(bool right, int rightAnswer, const Translate& tr = {});
// "5 seconds left".
std::string secondsLeft(int seconds, const Translate& tr = {});
// "Addition - Easy: 9 right, 1 wrong".
std::string score(std::string_view title, int right, int wrong, const Translate& tr = {});

}  // namespace ms::spoken
