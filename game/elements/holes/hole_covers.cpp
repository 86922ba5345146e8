/*
 * Reads a level's digits into a table and switches on the covers it names. ReadTable cuts the
 * table to the row's length, and Init checks both lengths again, so a short table leaves the
 * covers beyond it untouched.
 */
#include "elements/holes/hole_covers.h"

#include "elements/holes/hole_cover.h"
#include "engine/host/log.h"
#include "engine/scene/type_builder.h"

namespace glint {

void HoleCovers::Describe(TypeBuilder<HoleCovers>& type) { type.Required("covers", &HoleCovers::covers); }
GLINT_COMPONENT(HoleCovers);

HoleCovers::Table HoleCovers::ReadTable(std::string_view digits) const {
    Table table;
    for (const char digit : digits.substr(0, covers.size())) {
        const bool valid = digit >= '0' && digit <= '9';
        if (!valid) Log::Warning("The hole covers \"{}\" hold something other than digits.", digits);
        table.push_back(valid ? digit - '0' : 0);
    }
    return table;
}

void HoleCovers::Init(const Table& table, bool showFlurrikCovers) const {
    for (std::size_t i = 0; i < std::min(table.size(), covers.size()); ++i) {
        // A 0 does not switch off a cover that is already active.
        if (table[i] < 1) continue;
        covers[i]->showFlurrikCovers = showFlurrikCovers;
        covers[i]->Object()->SetActive(true);
        covers[i]->SetHitsResistance(table[i]);
    }
}

}  // namespace glint
