/*
 * Declares the one call that registers the framework's component types.
 */
#pragma once

void RegisterFrameworkTypes();
