/*
 * Decodes Ogg Vorbis with libvorbisfile, whose callbacks read and seek in the caller's bytes as if
 * they were a file. The constructor opens and checks the stream; Read then carries on from where
 * the last one stopped, until Rewind goes back to the start. That position is unguarded, so calls
 * on one reader must not overlap.
 */
#include "engine/audio/vorbis_reader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <stdexcept>

namespace glint {

VorbisReader::VorbisReader(std::string_view ogg) : _bytes{ogg}, _file(std::make_unique<OggVorbis_File>()) {
    ov_callbacks callbacks{};
    callbacks.read_func = [](void* into, size_t size, size_t count, void* source) {
        Bytes& bytes = *static_cast<Bytes*>(source);
        const size_t copied = bytes.all.copy(static_cast<char*>(into), size * count, bytes.offset);
        bytes.offset += copied;
        return copied / size;
    };
    callbacks.seek_func = [](void* source, ogg_int64_t offset, int whence) {
        Bytes& bytes = *static_cast<Bytes*>(source);
        // The sum is unsigned, so a seek to before the start wraps to a huge number and fails the
        // check below.
        const size_t target = offset + (whence == SEEK_SET ? 0 : whence == SEEK_CUR ? bytes.offset : bytes.all.size());
        if (target > bytes.all.size()) return -1;
        bytes.offset = target;
        return 0;
    };
    callbacks.tell_func = [](void* source) { return static_cast<long>(static_cast<Bytes*>(source)->offset); };

    if (ov_open_callbacks(&_bytes, _file.get(), nullptr, 0, callbacks) != 0) {
        throw std::runtime_error("not an Ogg Vorbis file");
    }
    if (ov_streams(_file.get()) != 1 || ov_info(_file.get(), 0)->channels > 2) {
        // A constructor that throws never reaches the destructor, so the decoder is cleared here.
        ov_clear(_file.get());
        throw std::runtime_error("a sound must be one mono or stereo stream");
    }
}

VorbisReader::~VorbisReader() { ov_clear(_file.get()); }

int VorbisReader::SampleRate() const { return static_cast<int>(ov_info(_file.get(), 0)->rate); }

double VorbisReader::Seconds() const { return ov_time_total(_file.get(), 0); }

size_t VorbisReader::Read(std::span<StereoFrame> frames) {
    // 0 for mono, so both sides read the same channel; 1 for stereo.
    const int rightChannel = ov_info(_file.get(), 0)->channels - 1;
    size_t filled = 0;
    while (filled < frames.size()) {
        float** channels = nullptr;
        // One call may give fewer frames than asked, and they lie in the decoder's own memory, so
        // they are copied before the next call.
        const long count = ov_read_float(_file.get(), &channels, static_cast<int>(frames.size() - filled), nullptr);
        if (count <= 0) break;
        for (long i = 0; i < count; ++i) frames[filled++] = {channels[0][i], channels[rightChannel][i]};
    }
    return filled;
}

void VorbisReader::Rewind() { ov_pcm_seek(_file.get(), 0); }

}  // namespace glint
