/*
 * Brackets each draw call with two waits for the renderer and adds the time between them to a
 * tally for the draw's kind. Begin has to come before End, since both work with one shared start
 * time. Frames are counted apart and only divide the totals. The table is written on destruction,
 * so a run that ends without destructors leaves no figures.
 */
#include "engine/render/gl/draw_costs.h"

#include <epoxy/gl.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/host/developer_record.h"

namespace glint::gl {
namespace {

double Now() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

std::unique_ptr<DrawCosts> DrawCosts::FromEnvironment() {
    return RecordNamedBy<DrawCosts>(VARIABLE, "the cost of every draw call");
}

DrawCosts::DrawCosts(const std::string& path) : _file(path, std::ios::trunc) {}

DrawCosts::~DrawCosts() {
    std::vector<std::pair<std::string, Tally>> rows(_tallies.begin(), _tallies.end());
    std::ranges::sort(rows, [](const auto& a, const auto& b) { return a.second.milliseconds > b.second.milliseconds; });
    // At least 1, so that closing before the first frame has ended does not divide by zero.
    const double frames = double(std::max(_frames, 1L));
    double total = 0;
    for (const auto& [kind, tally] : rows) total += tally.milliseconds;
    _file << fmt::format(
        "{} frames, {:.3f} ms a frame in draw calls\nms_per_frame\tdraws_per_frame\tshader\tmaterial\tpicture\n",
        _frames, total / frames);
    for (const auto& [kind, tally] : rows) {
        // One kind fills the three columns shader, material and picture, so the caller has to join
        // them with tabs.
        _file << fmt::format("{:.3f}\t{:.2f}\t{}\n", tally.milliseconds / frames, double(tally.draws) / frames, kind);
    }
}

void DrawCosts::Begin() {
    // Without this wait, work queued earlier would be booked to this draw.
    glFinish();
    _start = Now();
}

void DrawCosts::End(const std::string& kind) {
    glFinish();
    Tally& tally = _tallies[kind];
    tally.milliseconds += Now() - _start;
    ++tally.draws;
}

}  // namespace glint::gl
