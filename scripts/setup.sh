# Shared by ./play, ./test and ./serve, which source it from the project's folder.

say() { printf '\033[1m== %s\033[0m\n' "$*" >&2; }

# Installs whatever packages.txt lists and this machine lacks.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        say "This is not Debian: install the equivalents of packages.txt yourself"
        return
    fi
    local wanted installed missing sudo=
    wanted=$(grep '^[a-z]' packages.txt | sort -u)
    installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
    missing=$(comm -23 <(echo "$wanted") <(echo "$installed") | xargs)
    [ -n "$missing" ] || return 0

    say "Installing $missing"
    [ "$(id -u)" = 0 ] || sudo=sudo
    $sudo apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -qq --yes --no-install-recommends $missing
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    install_packages
    if [ ! -f "$folder/build.ninja" ]; then
        say "Configuring the $preset build"
        cmake --preset "$preset" --log-level=WARNING >/dev/null
    fi
    say "Building ${*:-everything} (the first time takes a few minutes)"
    ninja -C "$folder" "$@" >&2
}
