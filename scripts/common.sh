# Shared by the project's scripts: installs what is missing, never asks anything.

# The Debian packages the build and the tests need.
TESSALY_PACKAGES=(
    cmake
    ninja-build
    g++
    libgtest-dev
    libgmock-dev
    qt6-base-dev
    qt6-translations-l10n
    qt6-tools-dev
    qt6-l10n-tools
    fonts-ipafont-gothic
    fonts-wqy-microhei
    pkg-config
    libglib2.0-dev
    shared-mime-info
    qt6-image-formats-plugins
    appstream
    dpkg-dev
    file
    libfuse3-dev
    libexiv2-dev
    libheif-dev
    libraw-dev
    fuse3
    clang
    libclang-rt-14-dev
    bash-completion
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo -n "$@"
    fi
}

install_missing_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    if [ "${#missing[@]}" -eq 0 ]; then
        return 0
    fi
    echo "Installing: ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        "${missing[@]}"
}

# configure_and_build BUILD_DIR [cmake options...]
configure_and_build() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@"
    cmake --build "$dir" --parallel "$(nproc)"
}
