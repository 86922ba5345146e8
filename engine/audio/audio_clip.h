/// A sound from data/sounds/, named by its path there without ".ogg".
#pragma once

#include <memory>
#include <string>

namespace glint {

/// Stays compressed in memory, music included; each playing copy is decoded as it is heard.
class AudioClip {
public:
    /// Throws if `ogg` is not a mono or stereo Ogg Vorbis file.
    AudioClip(std::string path, std::string ogg);
    /// None when there is no such sound. `Resources::Load` shares clips; this does not.
    static std::shared_ptr<AudioClip> Load(const std::string& path);

    const std::string& Path() const { return _path; }
    /// The last part of the path.
    const std::string& Name() const { return _name; }
    /// In seconds.
    float Length() const { return _length; }
    const std::string& Ogg() const { return _ogg; }

private:
    std::string _path;
    std::string _name;
    std::string _ogg;
    float _length = 0;
};

}  // namespace glint
