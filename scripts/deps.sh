#!/usr/bin/env bash
# Installs what the build and the tests need, when it is missing.
set -euo pipefail
PKGS=(cmake g++ make ccache qtbase5-dev libqt5serialport5-dev qttools5-dev-tools python3
      libbenchmark-dev socat xvfb xauth)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  if [[ $(id -u) -ne 0 ]]; then SUDO=sudo; else SUDO=; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
