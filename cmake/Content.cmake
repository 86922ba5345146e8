# Assets that are made from their sources: the baked pictures.

add_custom_target(pictures)

# The sounds are committed, so only this target needs the programs that make them (see docs/sound.md).
add_custom_target(sounds
    COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/sound/make.py
    COMMENT "Remaking the sounds from their scores and recipes"
    USES_TERMINAL)
