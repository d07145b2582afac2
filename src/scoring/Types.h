/*
 * Lets a caller register the scoring types without including their headers.
 */
#pragma once

void RegisterScoringTypes();
