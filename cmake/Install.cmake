# An installed game finds its assets in ../share/glintmoor, seen from its program.

set(home share/glintmoor)
install(TARGETS glintmoor DESTINATION bin)
install(DIRECTORY data/ DESTINATION ${home}/assets PATTERN art EXCLUDE)
install(DIRECTORY ${PROJECT_BINARY_DIR}/baked/pictures DESTINATION ${home}/baked)
foreach(font ${FONT_MAIN} ${FONT_FALLBACK})
    file(REAL_PATH ${font} font)
    install(FILES ${font} DESTINATION ${home}/baked/fonts)
endforeach()
install(FILES app/glintmoor.desktop DESTINATION share/applications)
install(FILES app/glintmoor.svg DESTINATION share/icons/hicolor/scalable/apps)
