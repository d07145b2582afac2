#pragma once

#include <string>

/// The in-app review request, which this platform does not have: both requests only log.
class ReviewRequest {
public:
    static void Request(const std::string& ratingTitle, const std::string& ratingBody);
    static void RequestReviewImmediate();

    /// Whole seconds from 1970 to the local time.
    static double getCurrentUnixTime();
    /// Seconds since the last prompt.
    static double getTimeDiff();
};
