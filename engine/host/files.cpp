#include "engine/host/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/scene/world.h"

namespace glint {
namespace {

namespace fs = std::filesystem;

bool discardWrites = false;

bool WriteAndFlush(const std::string& path, std::string_view bytes) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return false;
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        bytes.remove_prefix(written);
    }
    const bool flushed = bytes.empty() && fsync(file) == 0;
    return close(file) == 0 && flushed;
}

/// The build puts `assets` and `baked` beside the programs; an installation puts both under share/.
std::vector<fs::path> ShippedFolders() {
    std::error_code error;
    const fs::path programs = Files::ProgramFolder();
    const fs::path home =
        fs::exists(programs / "assets", error) ? programs : programs.parent_path() / "share/glintmoor";
    return {home / "assets", home / "baked"};
}

struct AssetFolders {
    std::vector<fs::path> paths = ShippedFolders();
};

}  // namespace

bool Files::Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

std::optional<std::string> Files::Read(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool Files::Replace(const std::string& path, std::string_view bytes) {
    if (discardWrites) return true;
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    const std::string draft = path + ".new";
    if (WriteAndFlush(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    unlink(draft.c_str());
    return false;
}

std::optional<std::string> Files::SetAside(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int number = 2; Exists(aside); ++number) aside = path + ".damaged" + std::to_string(number);
    return std::rename(path.c_str(), aside.c_str()) == 0 ? std::optional(aside) : std::nullopt;
}

void Files::DiscardWrites() { discardWrites = true; }

bool Files::Delete(const std::string& path) { return discardWrites || unlink(path.c_str()) == 0; }

std::vector<std::string> Files::List(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error)) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

std::string Files::ProgramFolder() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

void Assets::AddFolder(const std::string& folder) {
    auto& paths = World::Service<AssetFolders>().paths;
    paths.insert(paths.begin(), folder);
}

std::optional<std::string> Assets::Find(const std::string& file) {
    if (file.starts_with('/') || ("/" + file).find("/../") != std::string::npos) return std::nullopt;
    std::error_code error;
    for (const fs::path& folder : World::Service<AssetFolders>().paths) {
        if (fs::is_regular_file(folder / file, error)) return folder / file;
    }
    return std::nullopt;
}

std::optional<std::string> Assets::Read(const std::string& file) {
    const std::optional<std::string> path = Find(file);
    return path ? Files::Read(*path) : std::nullopt;
}

std::vector<std::string> Assets::List(const std::string& folder, std::string_view ending) {
    std::set<std::string> names;
    std::error_code error;
    for (const fs::path& root : World::Service<AssetFolders>().paths) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, error)) {
            const std::string name = entry.path().lexically_relative(root / folder);
            if (name.ends_with(ending)) names.insert(name.substr(0, name.size() - ending.size()));
        }
    }
    return {names.begin(), names.end()};
}

TemporaryFolder::TemporaryFolder() : _path(fs::temp_directory_path() / "glintmoor-XXXXXX") {
    if (!mkdtemp(_path.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + _path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code error;
    fs::remove_all(_path, error);
}

}  // namespace glint
