/// Whole-file reading and safe writing, and the folders in which the shipped assets lie.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glint {

/// None of these throws.
class Files {
public:
    static bool Exists(const std::string& path);
    /// None when it is missing or cannot be read.
    static std::optional<std::string> Read(const std::string& path);
    /// Writes a sibling, flushes it to the disk and renames it over the file, so that a crash or a full disk leaves
    /// either the old bytes or the new. Makes the folder if need be.
    [[nodiscard]] static bool Replace(const std::string& path, std::string_view bytes);
    /// Renames a file that could not be understood to a free name beside it, and returns that name.
    static std::optional<std::string> SetAside(const std::string& path);
    static bool Delete(const std::string& path);
    /// The files directly inside a folder, as sorted paths.
    static std::vector<std::string> List(const std::string& folder);
    /// From now on this process only pretends to write: for a forked copy of the game that tries something out.
    static void DiscardWrites();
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
