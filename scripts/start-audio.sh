#!/usr/bin/env bash
# Starts a private PulseAudio server for the audio tests, with a null sink `sorvo_null`
# (the default sink) whose monitor is also offered as the input `sorvo_null_input`. A
# server that already answers is used as it is, with the sink and the input added when it
# lacks them. The socket is in $XDG_RUNTIME_DIR (scripts/test.sh makes a private one).
#
#   scripts/start-audio.sh        start (exit status 1 when no server can be reached)
#   scripts/start-audio.sh stop   stop the server this script started, and only that one
#
# Works as root (the server then runs in user mode all the same) and as a normal user.
set -uo pipefail
runtime="${XDG_RUNTIME_DIR:-/tmp/sorvo-audio-$(id -u)}"
export XDG_RUNTIME_DIR="$runtime"
mkdir -p "$runtime" && chmod 700 "$runtime"
marker="$runtime/sorvo-audio-started"

if [ "${1:-}" = stop ]; then
    if [ -f "$marker" ]; then
        pulseaudio --kill >/dev/null 2>&1
        for _ in $(seq 1 50); do
            pactl info >/dev/null 2>&1 || break
            sleep 0.1
        done
        rm -f "$marker"
    fi
    exit 0
fi

if ! command -v pulseaudio >/dev/null 2>&1 || ! command -v pactl >/dev/null 2>&1; then
    echo "start-audio: pulseaudio and pactl are not installed (scripts/install-deps.sh)" >&2
    exit 1
fi

if ! pactl info >/dev/null 2>&1; then
    # -n: none of the system's default modules (no real sound card is needed or wanted).
    pulseaudio --daemonize=yes --exit-idle-time=-1 --system=false --disallow-exit -n \
        --log-level=error --load="module-native-protocol-unix" >/dev/null 2>&1 </dev/null
    for _ in $(seq 1 100); do
        pactl info >/dev/null 2>&1 && break
        sleep 0.1
    done
    if ! pactl info >/dev/null 2>&1; then
        echo "start-audio: the PulseAudio server did not start" >&2
        exit 1
    fi
    touch "$marker"
fi

if ! pactl list short sinks | grep -q $'\tsorvo_null\t'; then
    pactl load-module module-null-sink sink_name=sorvo_null \
        sink_properties=device.description=SorvoNullOutput >/dev/null || exit 1
fi
if ! pactl list short sources | grep -q $'\tsorvo_null_input\t'; then
    pactl load-module module-remap-source master=sorvo_null.monitor \
        source_name=sorvo_null_input source_properties=device.description=SorvoNullInput \
        >/dev/null || exit 1
fi
pactl set-default-sink sorvo_null >/dev/null || exit 1
exit 0
