# Shared by ./play, ./test and .ci/run, which source it from the project's root.

install_missing_packages() {
    local package wanted missing=() as_root=()
    mapfile -t wanted < <(grep -v '^#' tools/packages.txt)
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        [ -f build/build.ninja ] || echo "Glintmoor needs your system's equivalents of these Debian packages: ${wanted[*]}" >&2
        return
    fi
    for package in "${wanted[@]}"; do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing: ${missing[*]}" >&2
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build FOLDER TARGET [CMAKE OPTIONS]
build() {
    local folder=$1 target=$2
    shift 2
    [ -z "${CI:-}" ] || set -- "$@" -DGLINTMOOR_WERROR=ON
    if [ ! -f "$folder/build.ninja" ] || [ $# -gt 0 ]; then
        cmake -S . -B "$folder" -G Ninja --log-level=WARNING "$@"
    fi
    cmake --build "$folder" --target "$target"
}

# run_tests FOLDER [CTEST OPTIONS]
run_tests() {
    ctest --parallel "$(nproc)" --output-on-failure --no-tests=error --test-dir "$@"
}
