/*
 * Declares the one function that registers the riding types.
 */
#pragma once

void RegisterRidingTypes();
