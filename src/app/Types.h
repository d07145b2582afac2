#pragma once

/// Makes every component and builder of the game known to content.
void RegisterAllTypes();
