#pragma once

/// Fills a relay that has `places` places with private pairs of one attacker's own, from `networks` /24 networks, who
/// pass their opponent a small record every few seconds and come back the moment they are cut off; then lets honest
/// pairs from another network try to meet, one after another, and prints what they found. True when every honest pair
/// met within a second.
bool MeasureFlood(int port, int places, int networks);
