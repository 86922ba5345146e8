/*
 * Locates the project's folder by way of a known data file and joins the files below it into one
 * text.
 */
#include "tests/content/project_files.h"

#include "engine/host/files.h"

namespace glint {

std::filesystem::path ProjectFolder() {
    // From /x/data/translations.csv the first parent is /x/data, the second /x.
    return std::filesystem::canonical(*Assets::Find("translations.csv")).parent_path().parent_path();
}

std::string ReadAll(const char* folder, const char* ending) {
    std::string text;
    for (const auto& file : std::filesystem::recursive_directory_iterator(ProjectFolder() / folder)) {
        if (file.path().extension() == ending) text += *Files::Read(file.path().string());
    }
    return text;
}

}  // namespace glint
