/*
 * Logs review requests instead of showing them, and measures the time since the last prompt
 * against a timestamp in the preferences.
 */
#include "platform/services/ReviewRequest.h"

#include "common/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"

void ReviewRequest::Request(const std::string& /*ratingTitle*/, const std::string& /*ratingBody*/) {
    Log::Error("The review request is not yet implemented.");
}

void ReviewRequest::RequestReviewImmediate() {
    Log::Info("Trying to request the review window.");
}

double ReviewRequest::getCurrentUnixTime() {
    return static_cast<double>((DateTime::Now() - DateTime(1970, 1, 1)).count());
}

double ReviewRequest::getTimeDiff() {
    // Both values must count from 1970 on the local clock for the difference to be elapsed time.
    return getCurrentUnixTime() - Preferences::GetFloat("LastReviewPrompt");
}
