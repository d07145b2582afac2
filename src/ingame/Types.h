/*
 * Declares the call that registers the component types used in a ride.
 */
#pragma once

void RegisterInGameTypes();
