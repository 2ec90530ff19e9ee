#!/usr/bin/env bash
# Installs every Debian package that the build, the tests and the desktop host need.
# Idempotent: it asks apt only for what is missing, and runs "apt-get update" only then.
set -euo pipefail

packages=(
    build-essential cmake ninja-build lld pkg-config git python3
    rapidjson-dev libfmt-dev libsqlite3-dev libcurl4-openssl-dev libssl-dev zlib1g-dev libexpat1-dev openssl
    libgtest-dev libgmock-dev libbenchmark-dev
    openjdk-17-jdk-headless
    clang-format
    # The desktop host's picture of the screen, and fonts for every language of the game.
    libcairo2-dev libpango1.0-dev libpng-dev libjpeg62-turbo-dev fonts-dejavu-core fonts-noto-cjk fonts-thai-tlwg
    # The second compiler (the sanitizer builds of CI) and its sanitizer runtimes.
    clang libclang-rt-dev
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "setup: need root or sudo to install ${missing[*]}" >&2; exit 1; }
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
