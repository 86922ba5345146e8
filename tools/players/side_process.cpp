/*
 * Runs a piece of work in a forked child and carries its answer back as bytes through a pipe. The
 * constructor returns while the child works; Finish collects the answer and reaps the child.
 */
#include "tools/players/side_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <system_error>

#include "engine/host/files.h"

namespace glint {
namespace {

[[noreturn]] void WorkAndExit(const std::function<std::string()>& work, int pipe) {
    Files::DiscardWrites();
    try {
        const std::string answer = work();
        // Leaves by _exit, so the exit handlers and stdio buffers inherited from the parent do not
        // run or flush twice.
        _exit(write(pipe, answer.data(), answer.size()) == std::ssize(answer) ? 0 : 1);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        _exit(1);
    }
}

}  // namespace

SideProcess::SideProcess(const std::function<std::string()>& work) {
    int ends[2];
    if (pipe(ends) != 0 || (_process = fork()) < 0)
        throw std::system_error(errno, std::generic_category(), "cannot fork");
    if (_process == 0) WorkAndExit(work, ends[1]);
    // While the parent held this end open, the read in Finish would never reach the end.
    close(ends[1]);
    _pipe = ends[0];
}

std::optional<std::string> SideProcess::Finish() {
    if (_process < 0) return std::nullopt;
    std::string answer;
    char buffer[4096];
    // Reading comes before waiting, since a child with a full pipe could not exit.
    for (ssize_t count; (count = read(_pipe, buffer, sizeof buffer)) > 0;) answer.append(buffer, count);
    close(_pipe);
    int status = 1;
    waitpid(std::exchange(_process, -1), &status, 0);
    return status == 0 ? std::optional(answer) : std::nullopt;
}

}  // namespace glint
