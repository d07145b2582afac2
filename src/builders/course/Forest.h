#pragma once

class Site;

/// Plants the trees and strews the rocks, wherever nothing else has asked for room.
void BuildForest(Site& site);
