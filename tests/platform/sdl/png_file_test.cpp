// The game's own PNG reading and writing: every asset picture loads, a
// screenshot written and read back is the same picture, and files that are
// not PNG are refused with a reason.
#include "platform/sdl/core/png_file.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <string_view>

#include "support/file_bytes.hpp"
#include "support/temp_folder.hpp"

namespace ms::sdl {
namespace {

namespace fs = std::filesystem;
const fs::path kImages = fs::path(MS_ASSETS_DIR) / "images";

// Compares row by row, because pitch may exceed the w * 4 bytes of picture in a row and the
// padding may differ. The sizes must match first, or rows of the smaller surface would be read
// past their end. Both surfaces must hold four bytes a pixel.
bool samePixels(SDL_Surface* a, SDL_Surface* b) {
  if (a->w != b->w || a->h != b->h) return false;
  for (int y = 0; y < a->h; ++y) {
    if (std::memcmp(static_cast<char*>(a->pixels) + y * a->pitch,
                    static_cast<char*>(b->pixels) + y * b->pitch,
                    static_cast<std::size_t>(a->w) * 4) != 0) {
      return false;
    }
  }
  return true;
}

TEST(PngFileTest, AssetPicturesLoadAndSurviveAWriteAndReadBack) {
  const testsupport::TempFolder dir("ms-png");
  const fs::path out = dir.path() / "written.png";
  for (const char* name : {"icon.png", "banner.png", "tick.png"}) {
    SCOPED_TRACE(name);
    const Result<SurfaceHandle> picture = loadPng(kImages / name);
    ASSERT_TRUE(picture) << picture.error();
    // A successful result could still hold a null handle, which the next lines would dereference.
    ASSERT_NE(picture.value(), nullptr);
    EXPECT_GT(picture.value()->w, 0);
    const Result<> saved = savePng(picture->get(), out);
    ASSERT_TRUE(saved) << saved.error();
    const Result<SurfaceHandle> again = loadPng(out);
    ASSERT_TRUE(again) << again.error();
    ASSERT_NE(again.value(), nullptr);
    // PNG is lossless, so the bytes must match exactly, with no tolerance.
    EXPECT_TRUE(samePixels(picture->get(), again->get()));
  }
}

TEST(PngFileTest, FilesThatAreNotPngAreRefusedWithAReason) {
  const testsupport::TempFolder temp("ms-png");
  const fs::path& dir = temp.path();
  // The temporary stream closes at the end of this statement, so the text is on disk before
  // loadPng reads it.
  std::ofstream(dir / "text.png") << "not a picture";
  const std::string bytes = testsupport::readBytes(kImages / "icon.png");
  // Half of a real PNG still starts with a valid signature, so checking the first bytes alone
  // would not refuse it.
  testsupport::writeBytes(dir / "cut.png", std::string_view(bytes).substr(0, bytes.size() / 2));
  for (const char* name : {"missing.png", "text.png", "cut.png"}) {
    SCOPED_TRACE(name);
    const Result<SurfaceHandle> picture = loadPng(dir / name);
    EXPECT_FALSE(picture);
    EXPECT_FALSE(picture.error().empty());
  }
}

}  // namespace
}  // namespace ms::sdl
