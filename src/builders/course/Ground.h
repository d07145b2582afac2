#pragma once

class Site;

/// The mountain in tiles with levels of detail, the snow to ride on, and the unseen walls that keep riders on it.
void BuildGround(Site& site);
