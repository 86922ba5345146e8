# Assets that are made from their sources: the baked pictures.

# The sounds are committed, so only this target needs the programs that make them (see docs/sound.md).
add_custom_target(sounds
    COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/sound/make.py
    COMMENT "Remaking the sounds from their scores and recipes"
    USES_TERMINAL)

add_library(baker STATIC tools/baker/atlas.cpp tools/baker/bake.cpp tools/baker/outline.cpp tools/baker/picture.cpp tools/baker/storage.cpp
    engine/render/bitmap.cpp)
target_link_libraries(baker PRIVATE PkgConfig::BAKER_LIBS fmt::fmt Threads::Threads)

add_executable(glintmoor-baker tools/baker/main.cpp)
target_link_libraries(glintmoor-baker PRIVATE baker)

# Runs in every build, and works out for itself what has changed.
add_custom_target(pictures ALL
    COMMAND glintmoor-baker
        ${PROJECT_SOURCE_DIR}/data/art ${PROJECT_BINARY_DIR}/baked/pictures ${PROJECT_BINARY_DIR}/bake-cache
    COMMENT "Baking pictures"
    VERBATIM)

# The fonts are the system's packages, linked in among the baked assets.
function(glint_font name file)
    find_file(FONT_${name} ${file} PATHS /usr/share/fonts /usr/local/share/fonts
              PATH_SUFFIXES truetype/comfortaa truetype/wqy REQUIRED)
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/baked/fonts)
    file(CREATE_LINK ${FONT_${name}} ${PROJECT_BINARY_DIR}/baked/fonts/${file} SYMBOLIC COPY_ON_ERROR)
endfunction()
glint_font(MAIN Comfortaa-Bold.ttf)
glint_font(FALLBACK wqy-microhei.ttc)
