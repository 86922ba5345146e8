/// Trying something out on a copy of the running game. The copy is a forked process: it has the whole state for free,
/// and whatever it does is forgotten.
#pragma once

#include <cstring>
#include <functional>
#include <optional>
#include <string>

namespace glint {

class SideProcess {
public:
    /// Starts `work` in the copy, which writes no file and must not draw.
    explicit SideProcess(const std::function<std::string()>& work);
    SideProcess(const SideProcess&) = delete;
    SideProcess& operator=(const SideProcess&) = delete;
    ~SideProcess() { Finish(); }

    /// Waits for the work's answer; none if the copy threw or crashed.
    std::optional<std::string> Finish();

private:
    int _process = -1;
    int _pipe = -1;
};

template <class Plain>
std::string ToBytes(const Plain& value) {
    static_assert(std::is_trivially_copyable_v<Plain>);
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

template <class Plain>
std::optional<Plain> FromBytes(const std::optional<std::string>& bytes) {
    if (!bytes || bytes->size() != sizeof(Plain)) return std::nullopt;
    Plain value;
    std::memcpy(&value, bytes->data(), sizeof value);
    return value;
}

}  // namespace glint
