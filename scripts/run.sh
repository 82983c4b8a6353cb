#!/usr/bin/env bash
# Builds the program (Release) and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
program="$(bash "$root/scripts/build_release.sh")"
exec "$program" "$@"
