#pragma once

/// The native audio-processing library. A function that it lacks throws NotSupportedError.
class DolbyBinding {
public:
    enum class PROFILE { MOVIE, MUSIC, GAME, VOICE };

    static bool isAvailable();
    static int initialize();
    static int setProfile(PROFILE profile);
    static int suspendSession();
    static int restartSession();
    static void release();
};
