/// Decodes an Ogg Vorbis file that lies in memory.
#pragma once

#include <memory>
#include <span>
#include <string_view>

struct OggVorbis_File;

namespace glint {

struct StereoFrame {
    float left = 0;
    float right = 0;
};

class VorbisReader {
public:
    /// `ogg` must outlive the reader. Throws if it is not mono or stereo Ogg Vorbis.
    explicit VorbisReader(std::string_view ogg);
    VorbisReader(const VorbisReader&) = delete;
    VorbisReader& operator=(const VorbisReader&) = delete;
    ~VorbisReader();

    int SampleRate() const;
    double Seconds() const;

    /// Returns how many frames it filled: fewer than asked for only at the end. Mono goes to both sides.
    size_t Read(std::span<StereoFrame> frames);
    void Rewind();

private:
    struct Bytes {
        std::string_view all;
        size_t offset = 0;
    };

    Bytes _bytes;
    std::unique_ptr<OggVorbis_File> _file;
};

}  // namespace glint
