/*
 * Encodes silence with libvorbis into an Ogg stream built up in a string. The three header packets
 * are written out first, then the samples go in by chunks, and after each chunk the finished
 * packets are drained into pages and appended. A write of zero samples ends the sound and releases
 * the last packets. If another length is claimed, the last page is then patched in the finished
 * bytes.
 */
#include "silent_ogg.hpp"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ms::sdl::testing {
namespace {

// The page's end, in samples, set to `granule` (its checksum made again).
void claimEnd(ogg_page& page, ogg_int64_t granule) {
  // The position takes eight bytes from offset 6, lowest first: 10 s at 8000 Hz is 80000, or
  // 0x13880, stored as 80 38 01 and five zeros. The checksum covers the header, so it is set
  // afterwards.
  for (int i = 0; i < 8; ++i) page.header[6 + i] = static_cast<unsigned char>(granule >> (8 * i));
  ogg_page_checksum_set(&page);
}

// Copies at once, since libogg may reuse the page's memory on a later call.
void appendPage(std::string& out, const ogg_page& page) {
  out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
  out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
}

}  // namespace

std::string silentOgg(double seconds, long rate, double claimedSeconds) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, 1, rate, 0.0f) != 0) throw std::runtime_error("vorbisenc");
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);
  ogg_packet header, commentHeader, codeHeader;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codeHeader);
  std::string out;
  // The headers are flushed, not left to fill a page, because Vorbis audio must begin on a fresh
  // one.
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) appendPage(out, page);

  const auto drain = [&] {
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) appendPage(out, page);
      }
    }
  };
  // 2.5 s at 8000 Hz is 20000 samples: four chunks of 4096, then one of 3616.
  for (auto left = static_cast<long>(std::lround(seconds * static_cast<double>(rate))); left > 0;) {
    const int chunk = static_cast<int>(std::min(left, 4096L));
    float** buffer = vorbis_analysis_buffer(&dsp, chunk);
    for (int i = 0; i < chunk; ++i) buffer[0][i] = 0.0f;
    vorbis_analysis_wrote(&dsp, chunk);
    left -= chunk;
    drain();
  }
  vorbis_analysis_wrote(&dsp, 0);  // the end of the sound
  drain();
  while (ogg_stream_flush(&stream, &page) != 0) appendPage(out, page);
  if (claimedSeconds > 0) {
    // The last page, found again in the bytes, claims the end.
    const std::size_t last = out.rfind("OggS");
    ogg_page claimed{};
    claimed.header = reinterpret_cast<unsigned char*>(out.data() + last);
    // A page header is 27 bytes plus one per segment, counted in byte 26; the cast keeps counts
    // above 127 positive.
    claimed.header_len = 27 + static_cast<unsigned char>(out[last + 26]);
    claimed.body = claimed.header + claimed.header_len;
    claimed.body_len = static_cast<long>(out.size() - last) - claimed.header_len;
    claimEnd(claimed, std::llround(claimedSeconds * static_cast<double>(rate)));
  }
  // Cleared in reverse order, as dsp still refers to info.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

}  // namespace ms::sdl::testing
