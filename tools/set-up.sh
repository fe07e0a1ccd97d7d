# What ./play, ./check and .ci/run share: the packages and the build. Source it from bash.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

is_installed() {
  [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null) =~ (^|$'\n')installed ]]
}

install_packages() {
  local packages package missing=() as_root=()
  mapfile -t packages < <(grep -Ev '^(#|$)' "$root/packages.txt")
  if ! command -v apt-get >/dev/null; then
    echo "This is not Debian. The build needs your system's equivalents of: ${packages[*]}" >&2
    return
  fi

  for package in "${packages[@]}"; do
    is_installed "$package" || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing: ${missing[*]}" >&2
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET TARGET [CMAKE_OPTION...]
build() (
  cd "$root"
  cmake --preset "$1" --log-level=WARNING "${@:3}"
  cmake --build --preset "$1" --target "$2"
)

# run_tests PRESET [CTEST_OPTION...]
run_tests() (
  cd "$root"
  ctest --preset "$1" --parallel "$(nproc)" --no-tests=error "${@:2}"
)
