/*
 * Loads a compressed sound and opens a decoder on it once to learn its length; a file that is not
 * there gives null, while one that will not decode becomes a DataError naming it.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/vorbis_reader.h"
#include "engine/host/files.h"
#include "engine/scene/data.h"

namespace glint {

AudioClip::AudioClip(std::string path, std::string ogg)
    : _path(std::move(path)),
      _name(_path.substr(_path.rfind('/') + 1)),
      _ogg(std::move(ogg)),
      _length(static_cast<float>(VorbisReader(_ogg).Seconds())) {}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    const std::string file = "sounds/" + path + ".ogg";
    auto ogg = Assets::Read(file);
    if (!ogg) return nullptr;
    try {
        return std::make_shared<AudioClip>(path, std::move(*ogg));
    } catch (const std::runtime_error& error) {
        throw DataError(file + ": " + error.what());
    }
}

}  // namespace glint
