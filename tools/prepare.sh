# Shared by ./run and ./test: installs the packages that are missing, and builds a preset.

# install_packages play|test
install_packages() {
  local wanted missing=() package sudo=()
  if [ "$1" = test ]; then wanted=$(cat packages.txt); else wanted=$(sed '/^\[test\]/,$d' packages.txt); fi
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: install the equivalents of packages.txt yourself. Trying to build."
    return
  fi
  for package in $(grep -v '^[#[]' <<<"$wanted"); do
    [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing the missing packages: ${missing[*]}"
  [ "$(id -u)" = 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -q -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
  cmake --build --preset "$preset" ${1:+--target "$@"}
}
