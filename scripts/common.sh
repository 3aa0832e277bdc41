# What the other scripts share. Progress goes to standard error, so that standard output is the program's alone.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_packages() {
    local missing=() package
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${as_root:+through sudo: }${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

install_listed_packages() {
    local listed
    mapfile -t listed < <(grep -Ev '^(#|$)' "$root/scripts/packages.txt")
    install_packages "${listed[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    install_listed_packages
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" >&2
    cmake --build "$root/build/$preset" ${1:+--target "$@"} >&2
}
