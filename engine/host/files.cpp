#include "engine/host/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <utility>

#include "engine/host/log.h"
#include "engine/scene/world.h"

namespace glint {
namespace {

namespace fs = std::filesystem;

bool discardWrites = false;

Files::FaultHook& Hook() {
    static Files::FaultHook hook;
    return hook;
}

/// The error number of a step that failed, or 0.
int Fault(WriteStep step, const std::string& path) { return Hook() ? Hook()(step, path) : 0; }

/// Runs a step that sets errno when it fails, unless the hook fails it first.
template <class Call>
int Step(WriteStep step, const std::string& path, Call call) {
    if (const int fault = Fault(step, path)) return fault;
    return call() ? 0 : (errno ? errno : EIO);
}

int WriteAll(int file, const std::string& path, std::string_view bytes) {
    const std::size_t half = bytes.size() / 2;
    for (std::string_view part : {bytes.substr(0, half), bytes.substr(half)}) {
        if (const int fault = Fault(WriteStep::WRITE, path)) return fault;
        while (!part.empty()) {
            const ssize_t written = write(file, part.data(), part.size());
            if (written < 0 && errno == EINTR) continue;
            if (written < 0) return errno;
            if (written == 0) return ENOSPC;
            part.remove_prefix(written);
        }
    }
    return 0;
}

int WriteAndFlush(const std::string& path, std::string_view bytes) {
    int file = -1;
    if (const int error = Step(WriteStep::OPEN, path, [&] {
            file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            return file >= 0;
        }))
        return error;
    int error = WriteAll(file, path, bytes);
    if (!error) error = Step(WriteStep::FLUSH, path, [&] { return fsync(file) == 0; });
    // A failed close may be the first word of a failed write.
    if (close(file) != 0 && !error) error = errno ? errno : EIO;
    return error;
}

/// The folders of this run that the file system cannot flush, each logged once.
struct UnflushableFolders {
    std::set<std::string> folders;
};

/// So that the new name of a renamed file reaches the disk too.
int SyncFolder(const std::string& path) {
    const std::string folder = fs::path(path).parent_path().empty() ? "." : fs::path(path).parent_path().string();
    const int error = Step(WriteStep::SYNC_FOLDER, path, [&] {
        const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (handle < 0) return false;
        const bool synced = fsync(handle) == 0;
        const int failure = errno;
        close(handle);
        errno = failure;
        return synced;
    });
    if (error != EINVAL && error != ENOTSUP) return error;
    // Some file systems cannot flush a folder, and say so. The file is written and reads back whole, and nothing
    // more can be done for its new name there, so the write stands; but the log says what it is not proof against.
    if (World::Service<UnflushableFolders>().folders.insert(folder).second) {
        Log::Warning("The file system of {} cannot flush the folder ({}): a power cut may undo its newest writes",
                     folder, std::strerror(error));
    }
    return 0;
}

/// Fails with EEXIST, rather than replacing it, when a file already has the new name.
bool RenameWithoutReplacing(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return false;
    // A file system that cannot rename so: a second name, which is never made over another file, then the first
    // name taken away.
    if (link(from.c_str(), to.c_str()) == 0) return unlink(from.c_str()) == 0 || errno == ENOENT;
    if (errno == EEXIST) return false;
    // Nor link: the name was seen free just before.
    errno = 0;
    return !Files::Exists(to) ? std::rename(from.c_str(), to.c_str()) == 0 : (errno = EEXIST, false);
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

std::optional<std::string> Files::Read(const std::string& path, std::size_t limit) {
    return ReadWithReason(path, limit).bytes;
}

ReadOutcome Files::ReadWithReason(const std::string& path, std::size_t limit) {
    // Without O_NONBLOCK a pipe by that name would hold the open until something wrote to it; once open, a pipe
    // without a writer reads as empty, and one with a writer is read as it comes.
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0) {
        const int error = errno;
        struct stat about {};
        return {std::nullopt, error, lstat(path.c_str(), &about) == 0};
    }
    fcntl(file, F_SETFL, fcntl(file, F_GETFL) & ~O_NONBLOCK);
    ReadOutcome outcome{std::string(), 0, true};
    std::string& bytes = *outcome.bytes;
    struct stat about {};
    if (fstat(file, &about) == 0 && std::cmp_greater(about.st_size, limit)) {
        outcome.error = EFBIG;
    } else if (about.st_size > 0) {
        bytes.reserve(static_cast<std::size_t>(about.st_size));
    }
    // The size on record may be wrong, or grow while the file is read, so the bytes are counted too.
    std::array<char, std::size_t{16} << 10> chunk{};
    while (!outcome.error) {
        const ssize_t count = ::read(file, chunk.data(), chunk.size());
        if (count == 0) break;
        if (count < 0) {
            if (errno != EINTR) outcome.error = errno ? errno : EIO;
        } else if (std::cmp_greater(bytes.size() + count, limit)) {
            outcome.error = EFBIG;
        } else {
            if (bytes.capacity() < bytes.size() + count) bytes.reserve(std::min(limit, 2 * (bytes.size() + count)));
            bytes.append(chunk.data(), count);
        }
    }
    close(file);
    if (outcome.error == EFBIG) Log::Warning("{} holds more than {} bytes, and is not read", path, limit);
    if (outcome.error) outcome.bytes.reset();
    return outcome;
}

bool ReadOutcome::HoldsNoFile() const {
    return error == EISDIR || error == ELOOP || error == EFBIG || error == ENXIO || error == ENODEV;
}

std::string WriteOutcome::Reason() const { return error ? std::strerror(error) : ""; }

WriteOutcome Files::Replace(const std::string& path, std::string_view bytes) {
    if (discardWrites) return {};
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    const std::string draft = path + ".new";
    errno = 0;
    int error = WriteAndFlush(draft, bytes);
    if (!error) error = Step(WriteStep::RENAME, path, [&] { return std::rename(draft.c_str(), path.c_str()) == 0; });
    if (error) {
        unlink(draft.c_str());
        return {error};
    }
    return {SyncFolder(path)};
}

WriteOutcome Files::ReplaceAndReadBack(const std::string& path, std::string_view bytes) {
    const WriteOutcome written = Replace(path, bytes);
    if (!written || discardWrites) return written;
    return Read(path) == bytes ? written : WriteOutcome{EIO};
}

WriteOutcome Files::SetAside(const std::string& path, std::string* aside) {
    if (discardWrites) return {};
    std::string free = path + ".damaged";
    for (int number = 2;; ++number) {
        if (!Exists(free)) {
            errno = 0;
            const int error = Step(WriteStep::RENAME, free, [&] { return RenameWithoutReplacing(path, free); });
            if (!error) break;
            // Another file took the name after it was found free; the next name is tried.
            if (error != EEXIST) return {error};
        }
        free = path + ".damaged" + std::to_string(number);
    }
    if (aside) *aside = free;
    return {SyncFolder(free)};
}

void Files::DiscardWrites() { discardWrites = true; }

void Files::SetFaultHook(FaultHook hook) { Hook() = std::move(hook); }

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
