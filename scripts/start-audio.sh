#!/usr/bin/env bash
# Starts a private PulseAudio server with a null sink for the audio tests, unless one
# is already answering. Uses XDG_RUNTIME_DIR for its socket.
set -uo pipefail
command -v pulseaudio >/dev/null 2>&1 || exit 0
if pactl info >/dev/null 2>&1; then
    exit 0
fi
pulseaudio --daemonize=yes --exit-idle-time=-1 --system=false --disallow-exit \
    -n --load="module-null-sink sink_name=sorvo_null" \
    --load="module-native-protocol-unix" >/dev/null 2>&1 || true
for _ in $(seq 1 50); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
done
pactl set-default-sink sorvo_null >/dev/null 2>&1 || true
exit 0
