# Shared helpers of the set-up scripts: installs what the build needs, configures and builds.

TUVRIK_PACKAGES=(
  cmake ninja-build g++ pkg-config libstb-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libasio-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libimgui-dev
  fonts-dejavu-core fonts-wqy-microhei fonts-ipafont-gothic fonts-nanum
  xvfb xauth time
  redis-server libhiredis-dev
)

# Installs the Debian packages that are missing; quiet and idempotent.
tuvrik_ensure_packages() {
  local missing=()
  local p
  for p in "${TUVRIK_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then sudo="sudo"; else
      echo "error: missing packages (${missing[*]}) and not root; install them with apt-get" >&2
      return 1
    fi
  fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq >/dev/null
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# How many compile jobs the machine's memory carries: a checked (sanitizer) compile of a large test
# file takes up to about 2 GiB, so the job count follows the available memory as well as the cores.
tuvrik_build_jobs() {
  local cores mem_kib jobs
  cores=$(nproc)
  mem_kib=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null || echo 0)
  jobs=$(( mem_kib / (2 * 1024 * 1024) ))
  [ "$jobs" -lt 1 ] && jobs=1
  [ "$jobs" -gt "$cores" ] && jobs=$cores
  echo "$jobs"
}

# tuvrik_build DIR [cmake options...]: configures (once) and builds into DIR.
tuvrik_build() {
  local dir="$1"
  shift
  local werror=OFF
  [ "${CI:-}" = "true" ] && werror=ON
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTUVRIK_WERROR="$werror" "$@" >/dev/null
  cmake --build "$dir" --parallel "$(tuvrik_build_jobs)"
}
