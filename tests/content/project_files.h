/// The project's own files, for checks that compare code with data.
#pragma once

#include <filesystem>
#include <string>

namespace glint {

/// The folder that holds data/, game/ and the rest.
std::filesystem::path ProjectFolder();

/// Every file with that ending at any depth below one of the project's folders, as one text.
std::string ReadAll(const char* folder, const char* ending);

}  // namespace glint
