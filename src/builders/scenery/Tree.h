#pragma once

#include "builders/scenery/Daylight.h"
#include "engine/render/assets/Mesh.h"

enum class TreeForm { Conifer, Birch };

inline EnumNames DescribeEnum(TreeForm) {
    return {{"Conifer", TreeForm::Conifer}, {"Birch", TreeForm::Birch}};
}

struct TreeKind {
    static void Describe(TypeBuilder<TreeKind>& type);

    TreeForm form = TreeForm::Conifer;
    float height = 14.0f;
    float radius = 3.0f;
    int tiers = 8;
    float snow = 0.5f; ///< 0 is bare, 1 buried
    Color foliage;
    Color bark;
    float share = 1.0f;    ///< of the forest, against the other kinds
    bool landmark = false; ///< drawn far beyond the distance at which other trees are dropped
    int seed = 0;
};

enum class TreeDetail { Near, Middle };

/// Stands on the origin, with its trunk reaching below it for the sake of slopes.
MeshData GrowTree(const TreeKind& kind, TreeDetail detail);
