// A sound decoded whole is bounded by how long it lasts, not by its file
// size: a small file may hold hours of silence, a WAV header may claim more
// than its file holds, and a file of another format is refused unread.
#include "platform/sdl/core/sound_decoding.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/file_bytes.hpp"
#ifdef MS_TEST_OGG_ENCODER
#include "silent_ogg.hpp"
#endif

namespace ms::sdl {
namespace {

namespace fs = std::filesystem;

std::string le(std::uint32_t v, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
  return out;
}

// A WAV header of `format` (1: PCM) declaring `declared` data bytes, then
// `held` bytes of silence.
std::string wav(std::uint32_t rate, std::uint32_t declared, std::uint32_t held,
                std::uint16_t format = 1) {
  return "RIFF" + le(36 + declared, 4) + "WAVEfmt " + le(16, 4) + le(format, 2) + le(1, 2) +
         le(rate, 4) + le(rate * 2, 4) + le(2, 2) + le(16, 2) + "data" + le(declared, 4) +
         std::string(held, '\0');
}

// The sample frames of the 16-bit WAV decodeSoundWithinLimits made.
std::uint32_t framesOf(const std::string& decoded) {
  const auto at = decoded.find("data");
  if (at == std::string::npos || decoded.size() < at + 8) return 0;
  std::uint32_t bytes = 0;
  for (int i = 0; i < 4; ++i) {
    bytes |= std::uint32_t{static_cast<unsigned char>(decoded[at + 4 + static_cast<unsigned>(i)])}
             << (8 * i);
  }
  const auto channels = static_cast<unsigned char>(decoded[22]);
  return channels ? bytes / (2u * channels) : 0;
}

TEST(SoundDecodingTest, ASoundDecodesOnlyWhenItLastsAMinuteOrLess) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* refusal;  // part of the reason; empty when it decodes
  };
  constexpr std::uint32_t kRate = 8000;
  std::vector<Case> cases = {
      {"the game's right sound",
       testsupport::readBytes(fs::path(MS_ASSETS_DIR) / "sounds/right.ogg"), ""},
      {"a WAV of 59 s", wav(kRate, 59 * kRate * 2, 59 * kRate * 2), ""},
      {"a WAV of 10 minutes", wav(kRate, 600 * kRate * 2, 600 * kRate * 2),
       "is longer than the 60 s a sound may last (it lasts 600 s)"},
      // Only what the file holds decodes.
      {"a WAV claiming an hour it does not hold", wav(kRate, 3600 * kRate * 2, kRate * 2), ""},
      {"an ADPCM WAV", wav(kRate, 1000, 1000, 2), "an encoding the game does not play"},
      {"a WAV without samples", wav(kRate, 0, 0).substr(0, 36), "damaged WAV"},
      {"an MP3", "ID3\x04" + std::string(100, '\0'), "neither Ogg Vorbis nor WAV"},
      {"an Ogg that is no Vorbis", "OggS" + std::string(100, '\0'), "not a readable Ogg Vorbis"},
#ifdef MS_TEST_OGG_ENCODER
      {"an Ogg of 59 s", testing::silentOgg(59), ""},
      {"an Ogg of 10 minutes", testing::silentOgg(600),
       "is longer than the 60 s a sound may last (it lasts 600 s)"},
      // Its decoding stops at the limit: what the file holds counts.
      {"an Ogg of 10 minutes that claims 10 s", testing::silentOgg(600, 8000, 10),
       "is longer than the 60 s a sound may last; it stays silent"},
#endif
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Result<std::string> decoded = decodeSoundWithinLimits(c.bytes, "sounds/x.ogg");
    if (*c.refusal) {
      ASSERT_FALSE(decoded);
      EXPECT_NE(decoded.error().find("the sound sounds/x.ogg"), std::string::npos)
          << decoded.error();
      EXPECT_NE(decoded.error().find(c.refusal), std::string::npos) << decoded.error();
      continue;
    }
    ASSERT_TRUE(decoded) << decoded.error();
    EXPECT_EQ(decoded->substr(0, 4), "RIFF");
    EXPECT_GT(framesOf(decoded.value()), 0u);
    EXPECT_LE(framesOf(decoded.value()), 60u * 48000u);
  }
}

#ifdef MS_TEST_OGG_ENCODER
TEST(SoundDecodingTest, AnOggDecodesToAllItsSamples) {
  const Result<std::string> decoded = decodeSoundWithinLimits(testing::silentOgg(2.5), "a.ogg");
  ASSERT_TRUE(decoded) << decoded.error();
  EXPECT_EQ(framesOf(decoded.value()), 20000u);
}
#endif

}  // namespace
}  // namespace ms::sdl
