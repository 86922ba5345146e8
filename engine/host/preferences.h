/// Small values kept on this device by key, in prefs.json of the data folder. Changes are written at the end of
/// the frame.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/files.h"

namespace glint {

/// A key holds one kind of value; reading it as another kind gives the fallback.
class Preferences {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes the file now, if anything has changed. A failure is logged, told to the listener, and tried again
    /// after the next change and at the next `Retry`.
    static void Flush();
    /// Writes the file now if anything has changed or its last write failed: for the moments at which what is
    /// kept must reach the disk, such as a save of the player's record.
    static void Retry();

    /// Told of each write of the file that fails, with the path and what the write came to; a failure that came
    /// before there was a listener is told as soon as there is one.
    using FailureListener = std::function<void(const std::string& path, WriteOutcome failure)>;
    static void OnWriteFailure(FailureListener listener);

    /// When neither the file nor its copy could be read at the start, so that the preferences began anew: the paths
    /// under which the damaged files are kept. Given once; empty after that, and when nothing was lost.
    static std::vector<std::string> TakeLostFiles();
    /// When the preferences began at their defaults because the system would not give the file and its copy, as in a
    /// folder that may not be searched: the error number. Given once; 0 after that, and when they were read. Neither
    /// file is written to until one can be read; then it is taken up, and of what this run set only the keys that it
    /// lacks are kept. A write that waits so for a failure that was taken is not told to the listener.
    static int TakeReadFailure();
};

}  // namespace glint
