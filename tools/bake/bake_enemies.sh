#!/usr/bin/env bash
# Bakes every enemy model with the shared enemy clips into assets/Animations/Baked/Enemy/<Kind>.
# Re-running it on unchanged sources writes identical files; the test "BakedEnemyTest" says which
# bakes are stale.
#   tools/bake/bake_enemies.sh [BAKE_BINARY] [KIND...]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
bake="${1:-$root/build/release/tools/bake/bake}"
shift || true
kinds=("$@")
if [ ${#kinds[@]} -eq 0 ]; then
    for model in "$root"/assets/Prefabs/Game/Enemy/Models/*.json; do
        kind="$(basename "$model" .json)"
        # The stand-in for a missing model is no kind: nothing wears its bake.
        [ "$kind" = Placeholder ] || kinds+=("$kind")
    done
fi
for kind in "${kinds[@]}"; do
    "$bake" "Prefabs/Game/Enemy/Models/$kind" "Animations/Baked/Enemy/$kind" \
        --controller Animations/Enemy/Enemy --fps 20 --coarse --assets "$root/assets" | head -1
done
