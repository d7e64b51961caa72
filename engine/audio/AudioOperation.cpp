/*
 * Maps the two enums of an audio operation to fixed lowercase words; the results point at string
 * literals, so a caller never frees them.
 */
#include "engine/audio/AudioOperation.h"

namespace engine::audio {

const char* toString(AudioOperation::Kind kind)
{
    return kind == AudioOperation::Kind::MUSIC ? "music" : "effect";
}

const char* toString(AudioOperation::Op op)
{
    switch (op) {
    case AudioOperation::Op::PRELOAD:
        return "preload";
    case AudioOperation::Op::PLAY:
        return "play";
    case AudioOperation::Op::STOP:
        return "stop";
    case AudioOperation::Op::PAUSE:
        return "pause";
    case AudioOperation::Op::RESUME:
        return "resume";
    case AudioOperation::Op::VOLUME:
        return "volume";
    case AudioOperation::Op::UNLOAD:
        return "unload";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "unknown";
}

} // namespace engine::audio
