/*
 * Declares the call that makes the animation components known by type.
 */
#pragma once

void RegisterAnimationTypes();
