#pragma once

// The things that are built to be ridden.

class Site;
struct Feature;

void BuildKicker(Site& site, const Feature& kicker);
/// A round rail or a flat-topped box.
void BuildRail(Site& site, const Feature& rail);
void BuildPipe(Site& site, const Feature& pipe);
