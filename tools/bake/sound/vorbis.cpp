/*
 * Encodes a finished wave as an Ogg Vorbis file held in memory. The Encoder's constructor sets up
 * the codec and writes the headers, write feeds it sound piece by piece, and finish ends the
 * stream and gives up the bytes, so one Encoder serves one file. Packets gather in the Ogg stream
 * until flushPages turns them into pages.
 */
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <span>
#include <stdexcept>

#include "bake/sound/wave.h"

namespace tessara::bake {
namespace {

constexpr float kQuality = 0.5f;
constexpr std::size_t kFramesAtOnce = 4096;

// Owns the codec's state while one file is written.
class Encoder {
 public:
  Encoder() {
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, 2, kSampleRate, kQuality) != 0)
      throw std::runtime_error("the Vorbis encoder cannot start");
    vorbis_analysis_init(&state_, &info_);
    vorbis_block_init(&state_, &block_);
    // The serial number need only differ between streams of one file, and a fixed one does not
    // vary the output from run to run.
    ogg_stream_init(&stream_, 1);
    writeHeaders();
  }
  Encoder(const Encoder&) = delete;
  // Goes in reverse order of the setup, as the state still refers to info_.
  ~Encoder() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&state_);
    vorbis_info_clear(&info_);
  }

  void write(std::span<const Frame> frames) {
    const int count = static_cast<int>(frames.size());
    float** channels = vorbis_analysis_buffer(&state_, count);
    for (int i = 0; i < count; ++i) {
      channels[0][i] = frames[i].left;
      channels[1][i] = frames[i].right;
    }
    vorbis_analysis_wrote(&state_, count);
    encodeBlocks();
  }

  std::string finish() {
    // A count of 0 marks the end of the sound, so write must not be given an empty span.
    vorbis_analysis_wrote(&state_, 0);
    encodeBlocks();
    flushPages();
    return std::move(bytes_);
  }

 private:
  void writeHeaders() {
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    ogg_packet headers[3];
    vorbis_analysis_headerout(&state_, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
    vorbis_comment_clear(&comment);
    flushPages();  // the sound must begin on a page of its own
  }

  void encodeBlocks() {
    while (vorbis_analysis_blockout(&state_, &block_) == 1) {
      // Without a packet here, the result goes through the bitrate manager, which the loop below
      // empties.
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      for (ogg_packet packet; vorbis_bitrate_flushpacket(&state_, &packet);) ogg_stream_packetin(&stream_, &packet);
    }
  }

  void flushPages() {
    for (ogg_page page; ogg_stream_flush(&stream_, &page);) {
      bytes_.append(page.header, page.header + page.header_len);
      bytes_.append(page.body, page.body + page.body_len);
    }
  }

  vorbis_info info_;
  vorbis_dsp_state state_;
  vorbis_block block_;
  ogg_stream_state stream_;
  std::string bytes_;
};

}  // namespace

std::string encodeVorbis(const Wave& wave) {
  Encoder encoder;
  for (std::size_t done = 0; done < wave.size(); done += kFramesAtOnce)
    encoder.write(std::span(wave).subspan(done, std::min(kFramesAtOnce, wave.size() - done)));
  return encoder.finish();
}

}  // namespace tessara::bake
