# The libraries we stand on. tools/packages.txt names the Debian packages that hold them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(ENGINE_LIBS REQUIRED IMPORTED_TARGET sdl2 epoxy box2d openal vorbisfile freetype2 harfbuzz stb
    libpng libzstd)
pkg_check_modules(BAKER_LIBS REQUIRED IMPORTED_TARGET librsvg-2.0 libpng libzstd)
