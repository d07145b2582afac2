#pragma once

// What makes a mountain a ski area.

class Site;
struct Feature;

void BuildProp(Site& site, const Feature& prop);
void BuildNet(Site& site, const Feature& net);
void BuildLift(Site& site, const Feature& lift);
void BuildCrowd(Site& site, const Feature& crowd);
