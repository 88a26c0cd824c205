#include "platform/sdl/clip/video_decoder.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/sdl/clip/ffmpeg_handles.hpp"
#include "platform/sdl/clip/ffmpeg_library.hpp"
#include "platform/settings/posix_file.hpp"
#include "platform/settings/printable.hpp"

namespace ms::sdl {
namespace {

// Every call below runs while a decoder holds FFmpeg.
const FfmpegLibrary& ff() {
  return *FfmpegLibrary::current();
}

// A decoder's hold on FFmpeg, given back after the decoder's own clean-up.
struct FfmpegHold {
  FfmpegHold() = default;
  FfmpegHold(const FfmpegHold&) = delete;
  FfmpegHold& operator=(const FfmpegHold&) = delete;
  ~FfmpegHold() { FfmpegLibrary::release(); }
};

std::string averror(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  ff().av_strerror(code, text, sizeof text);
  return text;
}

bool planar420(int format) {
  return format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVJ420P;
}

}  // namespace

struct VideoDecoder::Impl {
  FfmpegHold hold;  // first member: released last, after the handles below
  // Freed in the reverse order: the scaler and frames before the decoder,
  // the decoder before the file.
  FormatHandle format;
  CodecHandle codec;
  PacketHandle packet;
  FrameHandle frame;
  FrameHandle converted;
  ScalerHandle scaler;
  const AVFrame* shown = nullptr;
  int stream = -1;
  bool draining = false;
  double timeBase = 0, startTime = 0, duration = 0, frameDuration = 1.0 / 25, pictureTime = 0;
  long pictures = 0;
  std::string error;

  // `source` is what FFmpeg opens, `path` the name errors give.
  Result<> openStream(const std::string& source, const std::string& path);
  Step fail(std::string why) {
    error = std::move(why);
    return Step::Failed;
  }
  Step deliver();
};

Result<> VideoDecoder::Impl::openStream(const std::string& source, const std::string& path) {
  AVFormatContext* opened = nullptr;
  int rc = ff().avformat_open_input(&opened, source.c_str(), nullptr, nullptr);
  format.reset(opened);  // a failed open frees its own and leaves it null
  if (rc < 0) return ms::fail("cannot open " + path + ": " + averror(rc));
  rc = ff().avformat_find_stream_info(format.get(), nullptr);
  if (rc < 0) return ms::fail("cannot read " + path + ": " + averror(rc));
  const AVCodec* decoder = nullptr;
  stream = ff().av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
  if (stream < 0 || !decoder) return ms::fail(path + " holds no video we can decode");
  const AVStream* st = format->streams[stream];
  codec.reset(ff().avcodec_alloc_context3(decoder));
  if (!codec || ff().avcodec_parameters_to_context(codec.get(), st->codecpar) < 0) {
    return ms::fail("cannot set up the decoder for " + path);
  }
  // One thread: the 540x960 clip decodes in a few milliseconds a picture,
  // and every extra thread leaves a malloc arena behind it.
  codec->thread_count = 1;
  // Broken picture data is an error, not something to paper over.
  codec->err_recognition |= AV_EF_EXPLODE;
  rc = ff().avcodec_open2(codec.get(), decoder, nullptr);
  if (rc < 0) return ms::fail("cannot start the decoder for " + path + ": " + averror(rc));
  if (codec->width <= 0 || codec->height <= 0) return ms::fail(path + " declares no picture size");
  timeBase = av_q2d(st->time_base);
  startTime = st->start_time != AV_NOPTS_VALUE ? static_cast<double>(st->start_time) * timeBase : 0;
  if (st->duration != AV_NOPTS_VALUE && st->duration > 0) {
    duration = static_cast<double>(st->duration) * timeBase;
  } else if (format->duration != AV_NOPTS_VALUE && format->duration > 0) {
    duration = static_cast<double>(format->duration) / AV_TIME_BASE;
  }
  const AVRational rate = st->avg_frame_rate.num > 0 ? st->avg_frame_rate : st->r_frame_rate;
  if (rate.num > 0 && rate.den > 0) frameDuration = 1.0 / av_q2d(rate);
  packet.reset(ff().av_packet_alloc());
  frame.reset(ff().av_frame_alloc());
  if (!packet || !frame) return ms::fail("out of memory opening " + path);
  return {};
}

Result<std::unique_ptr<VideoDecoder>> VideoDecoder::open(const std::filesystem::path& path) {
  // Only a regular file: FFmpeg's open() of a named pipe would block the
  // game before its first frame. The clip is then opened through the very
  // descriptor that was checked, so nothing can be swapped in between.
  Result<settings::posix::ReadableFile> file = settings::posix::openRegularFile(path);
  if (!file) return fail("cannot open " + settings::printablePath(path) + ": " + file.error());
  if (const Result<const FfmpegLibrary*> held = FfmpegLibrary::acquire(); !held) {
    return fail(held.error());
  }
  auto impl = std::make_unique<Impl>();  // holds FFmpeg from here on
  // FFmpeg's own chatter stays out of the game's output; we report failures.
  ff().av_log_set_level(AV_LOG_QUIET);
  const std::string checked = "/proc/self/fd/" + std::to_string(file->fd());
  const bool viaDescriptor = ::access(checked.c_str(), R_OK) == 0;
  const std::string name = settings::printablePath(path);
  if (Result<> opened = impl->openStream(viaDescriptor ? checked : path.string(), name); !opened) {
    return fail(opened.error());
  }
  return std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(impl)));
}

VideoDecoder::VideoDecoder(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
VideoDecoder::~VideoDecoder() = default;

VideoDecoder::Step VideoDecoder::next() {
  Impl& d = *impl_;
  for (;;) {
    int rc = ff().avcodec_receive_frame(d.codec.get(), d.frame.get());
    if (rc == 0) return d.deliver();
    if (rc == AVERROR_EOF) return Step::End;
    if (rc != AVERROR(EAGAIN)) return d.fail("damaged picture data: " + averror(rc));
    if (d.draining) return Step::End;
    rc = ff().av_read_frame(d.format.get(), d.packet.get());
    if (rc == AVERROR_EOF) {
      d.draining = true;
      ff().avcodec_send_packet(d.codec.get(), nullptr);
      continue;
    }
    if (rc < 0) return d.fail("cannot read the clip: " + averror(rc));
    if (d.packet->stream_index != d.stream) {
      ff().av_packet_unref(d.packet.get());
      continue;
    }
    rc = ff().avcodec_send_packet(d.codec.get(), d.packet.get());
    ff().av_packet_unref(d.packet.get());
    if (rc < 0 && rc != AVERROR(EAGAIN)) return d.fail("damaged picture data: " + averror(rc));
  }
}

VideoDecoder::Step VideoDecoder::Impl::deliver() {
  const std::int64_t pts = frame->best_effort_timestamp;
  pictureTime = pts != AV_NOPTS_VALUE ? static_cast<double>(pts) * timeBase - startTime
                                      : static_cast<double>(pictures) * frameDuration;
  ++pictures;
  if (planar420(frame->format)) {
    shown = frame.get();
    return Step::Picture;
  }
  const auto source = static_cast<AVPixelFormat>(frame->format);
  // The call takes the old context and frees it when it cannot be reused.
  scaler.reset(ff().sws_getCachedContext(scaler.release(), frame->width, frame->height, source,
                                         frame->width, frame->height, AV_PIX_FMT_YUV420P,
                                         SWS_BILINEAR, nullptr, nullptr, nullptr));
  if (!scaler) return fail("cannot convert the clip's pictures to YUV 4:2:0");
  if (!converted || converted->width != frame->width || converted->height != frame->height) {
    converted.reset();
    converted.reset(ff().av_frame_alloc());
    if (!converted) return fail("out of memory converting a picture");
    converted->format = AV_PIX_FMT_YUV420P;
    converted->width = frame->width;
    converted->height = frame->height;
    if (ff().av_frame_get_buffer(converted.get(), 0) < 0)
      return fail("out of memory converting a picture");
  }
  ff().sws_scale(scaler.get(), frame->data, frame->linesize, 0, frame->height, converted->data,
                 converted->linesize);
  shown = converted.get();
  return Step::Picture;
}

const std::string& VideoDecoder::error() const {
  return impl_->error;
}

YuvPicture VideoDecoder::picture() const {
  YuvPicture p;
  const AVFrame* f = impl_->shown;
  if (!f) return p;
  for (int i = 0; i < 3; ++i) {
    p.planes[i] = f->data[i];
    p.pitches[i] = f->linesize[i];
  }
  p.width = f->width;
  p.height = f->height;
  return p;
}

double VideoDecoder::pictureTime() const {
  return impl_->pictureTime;
}
double VideoDecoder::duration() const {
  return impl_->duration;
}
double VideoDecoder::frameDuration() const {
  return impl_->frameDuration;
}
long VideoDecoder::pictures() const {
  return impl_->pictures;
}
int VideoDecoder::width() const {
  return impl_->codec->width;
}
int VideoDecoder::height() const {
  return impl_->codec->height;
}

Result<> clipShownWhole(double shownUntil, double declared, long pictures) {
  if (pictures <= 0) return fail("the clip holds no pictures");
  const double slack = std::max(0.25, declared * 0.05);
  if (declared <= 0 || shownUntil >= declared - slack) return {};
  char text[160];
  std::snprintf(text, sizeof text,
                "the clip stops after %.1f s of its %.1f s: the file is cut short or damaged",
                shownUntil, declared);
  return fail(text);
}

}  // namespace ms::sdl
