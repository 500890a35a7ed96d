# The Debian packages that Zovrek needs, and how ./run, ./test and ./bench get the missing ones.

BUILD_PACKAGES=(
    g++ cmake ninja-build pkg-config ccache mold
    qt6-base-dev qt6-qpa-plugins libgl-dev libsqlcipher-dev libsodium-dev
    fontconfig fonts-noto-core
)
TEST_PACKAGES=(libgtest-dev libgmock-dev xvfb xauth xdotool openbox poppler-utils ledger)

install_missing() {
    local missing=() package sudo=()
    for package in "$@"; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
