#pragma once

#include <stdint.h>

// The C interface of the audio-processing library, DSPlugin. The desktop has no processor for it to drive, so it keeps
// the session's state and leaves the sound as it is. An integer result is 0 on success and -1 for a call out of turn.

#pragma GCC visibility push(default)
extern "C" {

int32_t isAvailable(void); ///< nonzero while a session is running
int32_t initialize(void);
int32_t setProfile(int32_t profile);
int32_t suspendSession(void);
int32_t restartSession(void);
void release(void);

} // extern "C"
#pragma GCC visibility pop
