/// Whole-file reading and safe writing, and the folders in which the shipped assets lie.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glint {

/// What a write came to: success, or the system's error number.
struct WriteOutcome {
    int error = 0;

    explicit operator bool() const { return error == 0; }
    /// The system's own words for the error, such as "No space left on device".
    std::string Reason() const;
};

/// What a read came to: the bytes, or the system's error number. Only ENOENT means that there is no such file; any
/// other error is a file that is there, or may be, and could not be read.
struct ReadOutcome {
    std::optional<std::string> bytes;
    int error = 0;
    /// The name itself could be looked at, so that what could not be read is known to be there and can be moved
    /// aside. Not so for a name in a folder that may not be searched, or below a plain file.
    bool seen = false;

    /// The name holds what can never be read as a file: a folder, a link that loops, a file of more than the limit, a
    /// socket or a device. Any other error may hide a whole file that the system would not give this time (its
    /// permissions, a disk that failed, too many open files), and may give later.
    bool HoldsNoFile() const;
};

/// The steps of a write to the disk, in the order in which `Files::Replace` takes them. The bytes are written in two
/// halves, each a step of its own, so that a write can be stopped halfway.
enum class WriteStep { OPEN, WRITE, FLUSH, RENAME, SYNC_FOLDER };

/// None of these throws.
class Files {
public:
    /// Asked before every step of every write of this process, with the file that the step concerns; an answer
    /// other than 0 makes the step fail with that error number. For tests and tools that must see a disk fail.
    using FaultHook = std::function<int(WriteStep step, const std::string& path)>;

    /// The most that `Read` takes in by default: far more than any file that the game ships or keeps, and little
    /// enough to hold in memory on any device.
    static constexpr std::size_t READ_LIMIT = std::size_t{16} << 20;

    static bool Exists(const std::string& path);
    /// None when it is missing, cannot be read or holds more than `limit` bytes (logged): a file of any size on the
    /// disk never takes more than `limit` bytes of memory.
    static std::optional<std::string> Read(const std::string& path, std::size_t limit = READ_LIMIT);
    /// `Read`, and why it failed: EFBIG for a file of more than `limit` bytes.
    static ReadOutcome ReadWithReason(const std::string& path, std::size_t limit = READ_LIMIT);
    /// Writes a sibling, flushes it to the disk, renames it over the file and flushes the folder, so that a crash,
    /// a power cut or a full disk leaves either the old bytes or the new. Makes the folder if need be.
    [[nodiscard]] static WriteOutcome Replace(const std::string& path, std::string_view bytes);
    /// `Replace`, then reads the file back: what the disk gives back must be what was written (EIO otherwise).
    [[nodiscard]] static WriteOutcome ReplaceAndReadBack(const std::string& path, std::string_view bytes);
    /// Renames a file that could not be understood to a free name beside it, never over another file, and gives
    /// that name.
    [[nodiscard]] static WriteOutcome SetAside(const std::string& path, std::string* aside = nullptr);
    static bool Delete(const std::string& path);
    /// The files directly inside a folder, as sorted paths.
    static std::vector<std::string> List(const std::string& folder);
    /// From now on this process only pretends to write: for a forked copy of the game that tries something out.
    static void DiscardWrites();
    /// Replaces the hook; an empty one takes it away.
    static void SetFaultHook(FaultHook hook);
    /// Where the running program lies.
    static std::string ProgramFolder();
};

/// Paths here are relative to the asset folders: data/, the baked pictures, and whatever a test or tool adds.
class Assets {
public:
    /// Searched before the others, for the rest of this run.
    static void AddFolder(const std::string& folder);
    /// The full path, or none. A path that climbs out of the folders is never found.
    static std::optional<std::string> Find(const std::string& file);
    static std::optional<std::string> Read(const std::string& file);
    /// The files at any depth below `folder` that have that ending; sorted, without the folder and the ending.
    static std::vector<std::string> List(const std::string& folder, std::string_view ending);
};

/// A fresh folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

}  // namespace glint
