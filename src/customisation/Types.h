/*
 * Declares the one call that registers the customisation classes.
 */
#pragma once

void RegisterCustomisationTypes();
