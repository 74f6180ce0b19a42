# The Debian 12 packages that each command needs. Sourced by run, test and the other scripts.

PACKAGES_RUN=(g++ cmake ninja-build qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev libsqlite3-dev sqlite3
    fonts-dejavu-core fonts-liberation xdg-utils)
PACKAGES_TEST=("${PACKAGES_RUN[@]}" qt6-base-private-dev libgtest-dev libgmock-dev libreoffice-writer poppler-utils xvfb xauth xdotool
    xclip)
PACKAGES_BENCH=("${PACKAGES_TEST[@]}" libbenchmark-dev)
PACKAGES_CHECKS=("${PACKAGES_BENCH[@]}" clang-format clang-tidy git)

# Installs those of the named packages that are missing, and leaves apt alone when none is.
install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
