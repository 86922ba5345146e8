/// The build step that bakes the game's pictures.
#include <cstdlib>
#include <iostream>

#include "tools/baker/bake.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: glintmoor-baker ART_FOLDER OUTPUT_FOLDER CACHE_FOLDER\n"
                     "GLINTMOOR_BAKE_CACHE, when set, replaces CACHE_FOLDER, so that checkouts can share one.\n";
        return EXIT_FAILURE;
    }
    const char* sharedCache = std::getenv("GLINTMOOR_BAKE_CACHE");
    try {
        // A variable that is set but empty counts as unset.
        const auto errors = glint::baker::Bake({argv[1], argv[2], sharedCache && *sharedCache ? sharedCache : argv[3]});
        for (const std::string& error : errors) std::cerr << "error: " << error << '\n';
        // The other pictures' pages and index are written by now, but one bad picture still fails
        // the build step.
        return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        // Reached when the whole bake stopped, as on a malformed `pages.json`.
        std::cerr << "error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
