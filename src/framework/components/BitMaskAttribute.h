#pragma once

#include "engine/core/Type.h"

/// Marks an integer field as a set of the members of an enumeration, for tools that edit content.
struct BitMaskAttribute {
    const ValueType* propType;
};
