/*
 * Declares the one call that registers the presentation types.
 */
#pragma once

void RegisterPresentationTypes();
